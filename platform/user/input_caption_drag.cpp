// input_caption_drag.cpp: moving a window by its caption, as a person drags it: the press starts
// the drag (SC_MOVE), the moves carry an outline, the release moves the window through
// SetWindowPos, so a WM_WINDOWPOSCHANGING handler that adds SWP_NOMOVE keeps it in place.
#include "platform/api/user_geometry.h"
#include "platform/api/user_windows.h"
#include "platform/user/input.h"
#include "platform/user/input_state.h"
#include "platform/user/user_state.h"
#include "platform/user/window_manager.h"

namespace platform::user {

bool BeginCaptionDrag(HWND hwnd, POINT start) {
    InputState& input = User().Input();
    const Window* w = User().Windows().Find(hwnd);
    if (w == nullptr || w->destroying || w->IsChild() || (input.buttons & MK_LBUTTON) == 0) return false;
    if ((w->style & (WS_MINIMIZE | WS_MAXIMIZE)) != 0) return false;
    input.drag = CaptionDrag{hwnd, start, POINT{w->rect.left, w->rect.top}};
    return true;
}

void CancelCaptionDrag() { User().Input().drag = CaptionDrag{}; }

bool CaptionDragTakes(const InputEvent& event) {
    InputState& input = User().Input();
    const CaptionDrag drag = input.drag;
    if (drag.hwnd == 0) return false;
    if (!IsWindow(drag.hwnd)) {
        CancelCaptionDrag();
        return false;
    }
    if (event.kind != InputKind::ButtonUp || event.button != MouseButton::Left) return true;
    CancelCaptionDrag();
    const int dx = input.cursorPos.x - drag.start.x;
    const int dy = input.cursorPos.y - drag.start.y;
    if (dx != 0 || dy != 0) {
        SetWindowPos(drag.hwnd, 0, drag.origin.x + dx, drag.origin.y + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return true;
}

}  // namespace platform::user
