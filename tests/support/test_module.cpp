// test_module.cpp: the test module's image: its generated resource table and its exports.
#include "tests/support/test_module.h"

#include "platform/kernel/module_table.h"

namespace testsupport {

extern const platform::kernel::ResourceSet testModuleResources;

namespace {

int PanelDlgStandIn() { return 1; }
int TimerStandIn() { return 2; }
int OrdinalOnlyStandIn() { return 3; }

const platform::kernel::ExportEntry* Exports() {
    static const platform::kernel::ExportEntry exports[] = {
        {"PanelDlg", platform::kernel::AsFarProc(&PanelDlgStandIn), 1},
        {"DialogTimerProc", platform::kernel::AsFarProc(&TimerStandIn)},
        {nullptr, platform::kernel::AsFarProc(&OrdinalOnlyStandIn), 5},
    };
    return exports;
}

}  // namespace

platform::kernel::ModuleImage TestModuleImage() {
    return {"KRVTEST", Exports(), 3, testModuleResources.entries, testModuleResources.count};
}

HINSTANCE LoadTestModule() { return platform::kernel::LoadModuleImage(TestModuleImage()); }

FARPROC TestPanelDlg() { return platform::kernel::AsFarProc(&PanelDlgStandIn); }
FARPROC TestDialogTimerProc() { return platform::kernel::AsFarProc(&TimerStandIn); }
FARPROC TestOrdinalOnlyProc() { return platform::kernel::AsFarProc(&OrdinalOnlyStandIn); }

}  // namespace testsupport
