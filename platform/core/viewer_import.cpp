// viewer_import.cpp: the installed entry points and the flat calls that forward to them.
#include "platform/core/viewer_import.h"

#include <cassert>
#include <string_view>

#include "platform/core/system.h"

namespace platform {

namespace {

ViewerImport g_import{};

bool Installed(std::string_view call) {
    if (g_import.command != nullptr) return true;
    if (IsBooted()) Sys().Log().Error(std::string(call) + ": no viewer is running");
    return false;
}

}  // namespace

void InstallViewerImport(const ViewerImport& import) {
    assert(import.fromInstance != nullptr && import.mainWindow != nullptr && import.command != nullptr);
    g_import = import;
}

void RemoveViewerImport() { g_import = ViewerImport{}; }

bool HasViewerImport() { return g_import.command != nullptr; }

}  // namespace platform

VWR VWRFROMHINST(HINSTANCE instance) {
    return platform::Installed("VWRFROMHINST") ? platform::g_import.fromInstance(instance) : 0;
}

HWND HWNDFROMVWR(VWR viewer) {
    return platform::Installed("HWNDFROMVWR") ? platform::g_import.mainWindow(viewer) : 0;
}

LONG VWRCOMMAND(VWR viewer, LPCSTR window, LPCSTR macro, UINT flags) {
    return platform::Installed("VWRCOMMAND") ? platform::g_import.command(viewer, window, macro, flags) : 0;
}
