// viewer_import.h: the table behind the calls of platform/api/viewer_api.h. The viewer installs
// its three entry points when it starts and removes them when it stops; until then, and after,
// the calls answer 0 ("no viewer") and say so in the event log.
// Invariants: the table is all set or all empty; it belongs to the running host, not to the
// machine, so a host installs it after booting a machine and removes it before shutting it down.
#pragma once

#include "platform/api/viewer_api.h"

namespace platform {

struct ViewerImport {
    VWR (*fromInstance)(HINSTANCE instance);
    HWND (*mainWindow)(VWR viewer);
    LONG (*command)(VWR viewer, LPCSTR window, LPCSTR macro, UINT flags);
};

// Installs the host's entry points (every one must be set); a later install replaces them.
void InstallViewerImport(const ViewerImport& import);
void RemoveViewerImport();
bool HasViewerImport();

}  // namespace platform
