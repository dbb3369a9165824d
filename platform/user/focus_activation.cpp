// focus_activation.cpp: the keyboard focus and the active window. Activation tells the window
// losing it first, then the one gaining it (each with the other in lParam's low word); the new
// active window's DefWindowProc takes the focus on WM_ACTIVATE, so the focus changes after the
// activation messages, as in Windows. The answers to WM_NCACTIVATE change nothing here.
#include "platform/api/user_geometry.h"
#include "platform/api/user_input.h"
#include "platform/api/user_windows.h"
#include "platform/user/input.h"
#include "platform/user/input_state.h"
#include "platform/user/user_state.h"
#include "platform/user/window_manager.h"

namespace platform::user {

namespace {

InputState& Input() { return User().Input(); }

bool IsLive(HWND hwnd) {
    const Window* w = User().Windows().Find(hwnd);
    return w != nullptr && !w->destroying;
}

bool IsInside(HWND ancestor, HWND hwnd) {
    return hwnd != 0 && (hwnd == ancestor || User().Windows().IsDescendant(ancestor, hwnd));
}

LPARAM OtherWindowParam(HWND other, HWND self) {
    return MAKELPARAM(other, static_cast<WORD>(IsIconic(self) ? 1 : 0));
}

void Deactivate(HWND old, HWND next) {
    if (!IsWindow(old)) return;
    SendMessage(old, WM_NCACTIVATE, FALSE, MAKELPARAM(next, 0));
    if (IsWindow(old)) SendMessage(old, WM_ACTIVATE, WA_INACTIVE, OtherWindowParam(next, old));
}

// A window that answered WM_ACTIVATE without DefWindowProc leaves the focus where it was; a
// focus outside the active window cannot stay.
void KeepFocusInActiveWindow() {
    if (Input().focus != 0 && !IsInside(Input().active, Input().focus)) SetFocus(0);
}

// The window to activate instead of `leaving`: its owner when that can take it, else the
// topmost top-level window that can.
HWND SuccessorOf(HWND leaving) {
    WindowManager& windows = User().Windows();
    const Window* w = windows.Find(leaving);
    if (w != nullptr && w->owner != 0 && w->owner != leaving && CanActivate(w->owner)) return w->owner;
    for (HWND h : windows.DesktopWindow().children) {
        if (h != leaving && CanActivate(h)) return h;
    }
    return 0;
}

}  // namespace

bool CanActivate(HWND hwnd) {
    const Window* w = User().Windows().Find(hwnd);
    return w != nullptr && hwnd != User().Windows().Desktop() && !w->destroying && !w->IsChild() &&
           w->IsVisibleFlag() && !w->IsDisabledFlag();
}

HWND Activate(HWND hwnd) {
    InputState& input = Input();
    const HWND old = input.active;
    if (hwnd == old) return old;
    const WPARAM how = input.clickActivating ? WA_CLICKACTIVE : WA_ACTIVE;
    // The old window stays active while it is told, so that it cannot start a second
    // activation of itself from its WM_ACTIVATE.
    Deactivate(old, hwnd);
    if (hwnd == 0 || !CanActivate(hwnd)) {
        input.active = 0;
        KeepFocusInActiveWindow();
        return old;
    }
    input.active = hwnd;
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (IsWindow(hwnd)) SendMessage(hwnd, WM_QUERYNEWPALETTE, 0, 0);
    if (IsWindow(hwnd)) SendMessage(hwnd, WM_NCACTIVATE, TRUE, MAKELPARAM(IsWindow(old) ? old : 0, 0));
    if (IsWindow(hwnd)) SendMessage(hwnd, WM_ACTIVATE, how, OtherWindowParam(IsWindow(old) ? old : 0, hwnd));
    KeepFocusInActiveWindow();
    return old;
}

void ActivateNextAfter(HWND hwnd) {
    if (Input().active != hwnd) return;
    Activate(SuccessorOf(hwnd));
}

// The default for WM_ACTIVATE: a window being activated, unless minimised, takes the focus.
void TakeFocusOnActivate(HWND hwnd, WPARAM how, LPARAM lParam) {
    if (how == WA_INACTIVE || HIWORD(static_cast<DWORD>(lParam)) != 0) return;
    if (Input().active == hwnd && !IsInside(hwnd, Input().focus)) SetFocus(hwnd);
}

}  // namespace platform::user

using platform::user::Activate;
using platform::user::CanActivate;
using platform::user::User;

HWND SetFocus(HWND hwnd) {
    platform::user::InputState& input = User().Input();
    const HWND before = input.focus;
    if (hwnd == 0) {
        input.focus = 0;
        if (IsWindow(before)) SendMessage(before, WM_KILLFOCUS, 0, 0);
        return before;
    }
    if (!platform::user::IsLive(hwnd) || hwnd == GetDesktopWindow()) return 0;
    if (hwnd == before) return before;
    const HWND root = User().Windows().Root(hwnd);
    if (root != input.active) {
        if (!CanActivate(root)) return 0;
        Activate(root);
        if (!platform::user::IsLive(hwnd) || input.active != root) return 0;
        if (input.focus == hwnd) return IsWindow(before) ? before : 0;
    }
    const HWND old = input.focus;
    if (IsWindow(old)) SendMessage(old, WM_KILLFOCUS, hwnd, 0);
    if (!platform::user::IsLive(hwnd) || User().Windows().Root(hwnd) != input.active) return 0;
    input.focus = hwnd;
    SendMessage(hwnd, WM_SETFOCUS, IsWindow(old) ? old : 0, 0);
    return IsWindow(before) ? before : 0;
}

HWND GetFocus() { return User().Input().focus; }

HWND SetActiveWindow(HWND hwnd) {
    if (!CanActivate(hwnd)) return 0;
    const HWND old = Activate(hwnd);
    return IsWindow(old) ? old : 0;
}

HWND GetActiveWindow() { return User().Input().active; }
