// window_lookup.cpp: a walk of the window tree in z-order.
#include "player/run/window_lookup.h"

#include "platform/api/user_windows.h"
#include "platform/user/user_state.h"
#include "platform/user/window.h"
#include "platform/user/window_manager.h"

namespace player {

HWND FindTemplateWindow(WORD templateId) {
    platform::user::WindowManager& windows = platform::user::User().Windows();
    for (HWND hwnd : windows.Subtree(windows.Desktop())) {
        const platform::user::Window* window = windows.Find(hwnd);
        if (window != nullptr && window->made.isDialog && window->made.number == templateId && IsWindowVisible(hwnd))
            return hwnd;
    }
    return 0;
}

}  // namespace player
