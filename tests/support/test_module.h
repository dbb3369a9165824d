// test_module.h: "KRVTEST", a small module for the tests of modules, resources and cursors.
// Its resources are compiled at build time from tests/data/rc/test_module.rc; its exports are
// stand-in procedures whose addresses the tests compare with GetProcAddress's answers.
#pragma once

#include "platform/api/win_types.h"
#include "platform/kernel/module_image.h"

namespace testsupport {

// The image as a loader hands it over: exports "PanelDlg" (ordinal 1), "DialogTimerProc", and
// one reachable by ordinal 5 only.
platform::kernel::ModuleImage TestModuleImage();
// Loads the image into the booted machine; its handle.
HINSTANCE LoadTestModule();

FARPROC TestPanelDlg();
FARPROC TestDialogTimerProc();
FARPROC TestOrdinalOnlyProc();

}  // namespace testsupport
