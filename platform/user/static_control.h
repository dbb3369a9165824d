// static_control.h: the system "Static" class: text, filled rectangles, and SS_USERITEM areas
// that draw nothing (the owner paints them or leaves them to its own background).
// Every static is transparent to the mouse (WM_NCHITTEST answers HTTRANSPARENT), so the window
// under it, its parent in a dialog, gets WM_SETCURSOR and the clicks over it.
#pragma once

#include "platform/api/win_types.h"

namespace platform::user {

constexpr int STATIC_FONT_OFFSET = 0;
constexpr int STATIC_EXTRA_BYTES = 2;

LRESULT StaticWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform::user
