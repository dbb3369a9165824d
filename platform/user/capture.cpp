// capture.cpp: the mouse capture. The window holding it gets every mouse message, in its client
// coordinates, until it releases it; a destroyed window loses it (ForgetWindowInput).
#include "platform/api/user_input.h"
#include "platform/api/user_windows.h"
#include "platform/user/input_state.h"
#include "platform/user/user_state.h"

using platform::user::User;

HWND SetCapture(HWND hwnd) {
    HWND previous = User().Input().capture;
    User().Input().capture = IsWindow(hwnd) ? hwnd : 0;
    return previous;
}

void ReleaseCapture() { User().Input().capture = 0; }

HWND GetCapture() { return User().Input().capture; }
