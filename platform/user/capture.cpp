// capture.cpp: the mouse capture. The window holding it gets every mouse message, in its client
// coordinates, until it releases it; a destroyed window loses it (ForgetWindowInput).
#include "platform/api/user_input.h"
#include "platform/api/user_windows.h"
#include "platform/user/input_state.h"
#include "platform/user/user_state.h"

using platform::user::User;

HWND SetCapture(HWND hwnd) {
    // A handle that is no window is refused rather than taken as a release.
    if (hwnd != 0 && !IsWindow(hwnd)) return 0;
    HWND previous = User().Input().capture;
    User().Input().capture = hwnd;
    return previous;
}

void ReleaseCapture() { User().Input().capture = 0; }

HWND GetCapture() { return User().Input().capture; }
