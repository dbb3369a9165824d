// system_classes.cpp: registering the system classes at boot, and the desktop's procedure.
#include "platform/user/system_classes.h"

#include "platform/api/user.h"
#include "platform/user/button_control.h"
#include "platform/user/input_hooks.h"
#include "platform/user/static_control.h"
#include "platform/user/window_class.h"

namespace platform::user {

namespace {

// The controls keep their state in their extra bytes, so copies of their classes work too.
constexpr int BUTTON_EXTRA = BUTTON_EXTRA_BYTES;
constexpr int STATIC_EXTRA = STATIC_EXTRA_BYTES;

// The desktop paints itself with the desktop colour and ignores requests to close.
LRESULT DesktopProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE || message == WM_SYSCOMMAND) return 0;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

struct SystemClass {
    const char* name;
    WNDPROC proc;
    UINT style;
    int wndExtra;
    int background;  // COLOR_x + 1, or 0: the window erases for itself
};

}  // namespace

void RegisterSystemClasses(ClassRegistry& classes) {
    const SystemClass table[] = {
        {DESKTOP_CLASS, DesktopProc, 0, 0, COLOR_BACKGROUND + 1},
        {DIALOG_CLASS, DefDlgProc, CS_SAVEBITS, DLGWINDOWEXTRA, COLOR_WINDOW + 1},
        {"Button", ButtonWindowProc, CS_HREDRAW | CS_VREDRAW | CS_PARENTDC, BUTTON_EXTRA, 0},
        {"Static", StaticWindowProc, CS_PARENTDC, STATIC_EXTRA, 0},
    };
    const HCURSOR arrow = LoadCursor(0, IDC_ARROW);
    for (const SystemClass& c : table) {
        WNDCLASS wc{};
        wc.style = c.style;
        wc.lpfnWndProc = c.proc;
        wc.cbWndExtra = c.wndExtra;
        wc.hCursor = arrow;
        wc.hbrBackground = static_cast<HBRUSH>(c.background);
        wc.lpszClassName = c.name;
        classes.Register(wc, true);
    }
}

}  // namespace platform::user
