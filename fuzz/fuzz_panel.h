// fuzz_panel.h: what the drawing fuzz targets draw into: a visible 640 x 480 pop-up on the
// shared machine (fuzz_machine.h), made once for the whole run. The panel is the platform's
// alone: the readers' fuzzers link no other part of the library (their picture palette goes to
// fuzz/picture_host_stand_in.cpp).
#pragma once

#include "fuzz/fuzz_machine.h"
#include "platform/api/gdi.h"
#include "platform/api/user.h"

namespace fuzz {

class FuzzPanel {
public:
    FuzzPanel() {
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "FuzzPanel";
        RegisterClass(&wc);
        m_window = CreateWindow("FuzzPanel", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, 0, 0, 0, nullptr);
        m_dc = GetDC(m_window);
    }

    HWND Window() const { return m_window; }
    HDC Dc() const { return m_dc; }

private:
    HWND m_window = 0;
    HDC m_dc = 0;
};

// The machine is booted before the panel is made on it.
inline FuzzPanel& Panel() {
    Machine();
    static FuzzPanel panel;
    return panel;
}

}  // namespace fuzz
