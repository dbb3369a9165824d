// window_geometry.h: moving, sizing, stacking, showing and hiding windows, all through one path
// (SetWindowPos): WM_WINDOWPOSCHANGING first, whose handler may change the flags and values;
// then the change, the repainting of what it uncovered, the `window` move/show/hide events; then
// WM_WINDOWPOSCHANGED (whose default sends WM_MOVE and WM_SIZE). A window whose rectangle does not
// change gets SWP_NOMOVE / SWP_NOSIZE added after WM_WINDOWPOSCHANGING, so no WM_MOVE follows.
// Minimised and maximised windows keep their normal rectangle to return to.
// Elsewhere: the flat calls (geometry_api.cpp), frames (window_frame.h), z-order (window_manager.h).
#pragma once

#include "platform/api/win_types.h"

namespace platform::user {

bool PositionWindow(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags);
// Answers whether the window was visible before.
bool ShowWindowAs(HWND hwnd, int command);
// DestroyWindow's first step: off the screen, without messages to the window itself.
void HideForDestroy(HWND hwnd);
// WM_SIZE and WM_MOVE with the window's present client rectangle.
void SendSizeAndMove(HWND hwnd);

}  // namespace platform::user
