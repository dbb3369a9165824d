// system_cursors.h: the shapes of the system cursors, drawn here in code: the classic arrow
// (hot spot at its tip, the top-left pixel) and the hourglass (hot spot at its centre).
// Elsewhere: the cursor table that hands them out (cursors.h).
#pragma once

#include "platform/user/cursors.h"

namespace platform::user {

constexpr WORD SYSTEM_CURSOR_ARROW = 32512;  // IDC_ARROW
constexpr WORD SYSTEM_CURSOR_WAIT = 32514;   // IDC_WAIT

CursorImage MakeArrowCursor();
CursorImage MakeWaitCursor();

}  // namespace platform::user
