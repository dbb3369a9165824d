// input.h: what USER's input code offers the rest of the platform besides the flat calls of
// user_input.h and the window core's hooks (input_hooks.h).
// Elsewhere: the state (input_state.h), injecting input (input_injection.h).
#pragma once

#include "platform/api/user_input.h"
#include "platform/api/user_messages.h"
#include "platform/user/input_hooks.h"
#include "platform/user/message_queue.h"

namespace platform::user {

// The window the mouse would reach at the screen point and the hit code it answered
// (WM_NCHITTEST, HTTRANSPARENT windows looked through, disabled top-level windows passed over,
// disabled children leaving it to their parent); the desktop when nothing else is there.
struct HitResult {
    HWND hwnd = 0;
    int hit = HTNOWHERE;
};
HitResult HitTestScreen(POINT screen);

// Activates `hwnd` (a top-level window, or 0 for none) as SetActiveWindow does; `old` is told
// only when it is still a window.
HWND Activate(HWND hwnd);
// Whether the window can take the activation: visible, enabled, not being destroyed, top-level.
bool CanActivate(HWND hwnd);
// DefWindowProc's WM_ACTIVATE: the window being activated takes the focus unless minimised.
void TakeFocusOnActivate(HWND hwnd, WPARAM how, LPARAM lParam);

// The nearest point on the screen: the cursor never leaves it.
POINT ClampToScreen(POINT pt);

// A caption drag (SC_MOVE with the left button down): from `start` (screen) the window follows
// the mouse as an outline and moves, through SetWindowPos, when the button is released. False
// when the button is not down or the window cannot be moved.
bool BeginCaptionDrag(HWND hwnd, POINT start);
// While a drag is under way it takes the mouse input itself; true when it took `event`.
bool CaptionDragTakes(const InputEvent& event);
// The drag ends without moving (WM_CANCELMODE, or its window goes).
void CancelCaptionDrag();

}  // namespace platform::user
