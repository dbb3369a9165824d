// default_input.cpp: DefWindowProc's handling of input: the cursor (WM_SETCURSOR), focus on
// activation, presses on the frame (caption drag, system menu), the system keys turned into
// WM_SYSCOMMAND, and the system commands of input (SC_MOVE, switching windows, the menus, the
// task list, the screen saver). The window-state commands (SC_CLOSE, SC_MINIMIZE, SC_MAXIMIZE,
// SC_RESTORE) are left to the rest of DefWindowProc.
#include <vector>

#include "platform/api/user.h"
#include "platform/core/system.h"
#include "platform/user/input.h"
#include "platform/user/input_state.h"
#include "platform/user/system_menu.h"
#include "platform/user/user_state.h"
#include "platform/user/window_class.h"
#include "platform/user/window_manager.h"

namespace platform::user {

namespace {

// Key-message lParam bit: Alt was held when the key went down.
constexpr DWORD KEY_ALT_CONTEXT = 0x20000000;

bool AltHeld(LPARAM lParam) { return (static_cast<DWORD>(lParam) & KEY_ALT_CONTEXT) != 0; }
WPARAM CommandOf(WPARAM wParam) { return wParam & 0xFFF0; }
HWND TopLevelOf(HWND hwnd) { return User().Windows().Root(hwnd); }

POINT PointOf(LPARAM lParam) {
    return POINT{static_cast<INT>(LOWORD(static_cast<DWORD>(lParam))),
                 static_cast<INT>(HIWORD(static_cast<DWORD>(lParam)))};
}

// A child asks its parent first; then the class cursor over the client area, the arrow over
// the frame. TRUE when a cursor was set.
LRESULT SetDefaultCursor(HWND hwnd, WPARAM cursorWindow, LPARAM lParam) {
    const Window* w = User().Windows().Find(hwnd);
    if (w == nullptr) return FALSE;
    if (w->IsChild() && w->parent != 0) {
        if (SendMessage(w->parent, WM_SETCURSOR, cursorWindow, lParam) != 0) return TRUE;
        if ((w = User().Windows().Find(hwnd)) == nullptr) return FALSE;
    }
    const int hit = static_cast<INT>(LOWORD(static_cast<DWORD>(lParam)));
    if (hit == HTERROR) {
        const UINT mouse = HIWORD(static_cast<DWORD>(lParam));
        if (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN) MessageBeep(0);
        return FALSE;
    }
    if (hit == HTCLIENT) {
        if (w->cls == nullptr || w->cls->cursor == 0) return FALSE;
        SetCursor(w->cls->cursor);
        return TRUE;
    }
    SetCursor(LoadCursor(0, IDC_ARROW));
    return TRUE;
}

LRESULT OnFramePress(HWND hwnd, WPARAM hit, LPARAM lParam) {
    if (hit == HTCAPTION) SendMessage(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam);
    if (hit == HTSYSMENU) SendMessage(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU | HTSYSMENU, lParam);
    return 0;
}

LRESULT OnSysKeyDown(HWND hwnd, WPARAM key, LPARAM lParam) {
    if (!AltHeld(lParam)) return 0;
    if (key == VK_F4) SendMessage(TopLevelOf(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
    if (key == VK_TAB) {
        const bool back = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
        SendMessage(TopLevelOf(hwnd), WM_SYSCOMMAND, back ? SC_PREVWINDOW : SC_NEXTWINDOW, 0);
    }
    return 0;
}

// Alt pressed and released alone opens the menu, as the keyboard's way to it.
LRESULT OnSysKeyUp(HWND hwnd, WPARAM key) {
    InputState& input = User().Input();
    if (key != VK_MENU || !input.altAlone) return 0;
    input.altAlone = false;
    SendMessage(TopLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
    return 0;
}

// Alt with a character key looks for a menu; control characters (Tab, Escape) are no menu keys.
LRESULT OnSysChar(HWND hwnd, WPARAM character, LPARAM lParam) {
    if (AltHeld(lParam) && character >= ' ') {
        SendMessage(TopLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(character));
    }
    return 0;
}

// The windows Alt+Tab goes through: top-level windows that no window owns
// and that can be activated, in z-order.
std::vector<HWND> SwitchableWindows() {
    std::vector<HWND> result;
    const WindowManager& windows = User().Windows();
    for (HWND h : windows.DesktopWindow().children) {
        const Window* w = windows.Find(h);
        if (w != nullptr && w->owner == 0 && CanActivate(h)) result.push_back(h);
    }
    return result;
}

// The unowned window at the base of the active window's owner chain.
HWND SwitchedFrom() {
    const WindowManager& windows = User().Windows();
    HWND current = User().Input().active;
    for (const Window* w = windows.Find(current); w != nullptr && w->owner != 0; w = windows.Find(current)) {
        current = w->owner;
    }
    return current;
}

// SC_NEXTWINDOW goes to the window below the current one and sends the current one to the
// bottom, so repeating it visits every window; SC_PREVWINDOW goes back to the bottom one.
enum class Switch { Next, Previous };

void SwitchWindow(Switch direction) {
    const bool next = direction == Switch::Next;
    const std::vector<HWND> windows = SwitchableWindows();
    if (windows.size() < 2) return;
    const HWND from = SwitchedFrom();
    HWND to = windows.back();
    if (next) {
        to = windows.front();
        for (std::size_t i = 0; i + 1 < windows.size(); ++i) {
            if (windows[i] == from) to = windows[i + 1];
        }
    }
    if (to == from) return;
    SetActiveWindow(to);
    if (next && IsWindow(from)) SetWindowPos(from, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void LogSystemCommand(HWND hwnd, const char* command) {
    Sys().Log().Write(Event("syscommand").Str("command", command).Int("hwnd", hwnd));
}

bool SystemCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    switch (CommandOf(wParam)) {
        case SC_MOVE: {
            POINT start = User().Input().cursorPos;
            if ((wParam & 0x000F) != 0) start = PointOf(lParam);
            BeginCaptionDrag(TopLevelOf(hwnd), start);
            return true;
        }
        case SC_NEXTWINDOW: SwitchWindow(Switch::Next); return true;
        case SC_PREVWINDOW: SwitchWindow(Switch::Previous); return true;
        case SC_KEYMENU:
            // Without a menu bar only Alt alone and Alt+Space have a menu to open.
            if (lParam == 0 || lParam == ' ') OpenSystemMenu(TopLevelOf(hwnd));
            return true;
        case SC_MOUSEMENU: OpenSystemMenu(TopLevelOf(hwnd)); return true;
        case SC_TASKLIST: LogSystemCommand(hwnd, "tasklist"); return true;
        case SC_SCREENSAVE: LogSystemCommand(hwnd, "screensave"); return true;
        default: return false;
    }
}

LRESULT CancelMode(HWND hwnd) {
    if (GetCapture() == hwnd) ReleaseCapture();
    if (User().Input().drag.hwnd == hwnd) CancelCaptionDrag();
    return 0;
}

}  // namespace

bool DefaultInputHandling(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (User().Windows().Find(hwnd) == nullptr) return false;
    result = 0;
    switch (message) {
        case WM_SETCURSOR: result = SetDefaultCursor(hwnd, wParam, lParam); return true;
        case WM_ACTIVATE: TakeFocusOnActivate(hwnd, wParam, lParam); return true;
        case WM_NCLBUTTONDOWN: result = OnFramePress(hwnd, wParam, lParam); return true;
        case WM_SYSKEYDOWN: result = OnSysKeyDown(hwnd, wParam, lParam); return true;
        case WM_SYSKEYUP: result = OnSysKeyUp(hwnd, wParam); return true;
        case WM_SYSCHAR: result = OnSysChar(hwnd, wParam, lParam); return true;
        case WM_SYSCOMMAND: return SystemCommand(hwnd, wParam, lParam);
        case WM_CANCELMODE: result = CancelMode(hwnd); return true;
        default: return false;
    }
}

}  // namespace platform::user
