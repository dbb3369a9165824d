// input_cursor.cpp: the cursor: its shape (0 hides it) and its position, which never leaves the
// screen. Moving it by program reaches the windows as a mouse move would.
#include <algorithm>

#include "platform/api/user_timers.h"
#include "platform/core/system.h"
#include "platform/user/cursors.h"
#include "platform/user/input.h"
#include "platform/user/input_state.h"
#include "platform/user/user_state.h"

namespace platform::user {

POINT ClampToScreen(POINT pt) {
    const MachineConfig& config = Sys().Config();
    pt.x = static_cast<INT>(std::clamp<int>(pt.x, 0, config.screenWidth - 1));
    pt.y = static_cast<INT>(std::clamp<int>(pt.y, 0, config.screenHeight - 1));
    return pt;
}

}  // namespace platform::user

using platform::user::User;

HCURSOR SetCursor(HCURSOR cursor) {
    // An unknown handle is refused, so the shape never names a cursor that cannot be drawn.
    if (cursor != 0 && platform::user::FindCursor(cursor) == nullptr) return 0;
    const HCURSOR previous = User().Input().cursor;
    User().Input().cursor = cursor;
    return previous;
}

HCURSOR GetCursor() { return User().Input().cursor; }

void GetCursorPos(POINT* point) {
    if (point != nullptr) *point = User().Input().cursorPos;
}

void SetCursorPos(int x, int y) {
    const POINT pt = platform::user::ClampToScreen(
        POINT{static_cast<INT>(std::clamp(x, -32768, 32767)), static_cast<INT>(std::clamp(y, -32768, 32767))});
    User().Input().cursorPos = pt;
    platform::user::InputEvent move;
    move.kind = platform::user::InputKind::MouseMove;
    move.pt = pt;
    move.time = GetTickCount();
    User().Queue().PostInput(move);
}
