// gdi_fixture.h: what GDI tests share: a machine booted in a given display mode and a window DC
// opened through USER's seam on a hand-made area (the whole screen unless told otherwise).
#pragma once

#include <vector>

#include "platform/api/gdi.h"
#include "platform/core/system.h"
#include "platform/gdi/screen_access.h"
#include "platform/gdi/window_dc.h"

namespace gdi_test {

inline platform::MachineConfig Display(platform::DisplayMode mode) {
    platform::MachineConfig config;
    config.display = mode;
    return config;
}

// A window DC with its origin at `origin` whose visible parts are `visible` (screen coordinates).
inline HDC OpenDC(HWND hwnd, POINT origin, std::vector<RECT> visible) {
    platform::gdi::WindowDrawArea area;
    area.hwnd = hwnd;
    area.origin = origin;
    area.visible = std::move(visible);
    return platform::gdi::OpenWindowDC(area);
}

inline HDC OpenScreenDC(HWND hwnd = 0x5000) { return OpenDC(hwnd, POINT{0, 0}, {RECT{0, 0, 640, 480}}); }

inline bool HasError(const platform::System& system, const char* text) {
    for (const auto& line : const_cast<platform::System&>(system).Log().Lines()) {
        if (line.find("\"error\"") != std::string::npos && line.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace gdi_test
