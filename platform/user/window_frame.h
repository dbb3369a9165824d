// window_frame.h: what a window's styles make of its frame: the border's thickness on each side
// and the caption's height, hence the client rectangle inside a window rectangle; the system
// metrics those come from; and where a screen point falls on a frame (WM_NCHITTEST).
// Rules: WS_THICKFRAME gives a sizing border of SM_CXFRAME/SM_CYFRAME; otherwise WS_DLGFRAME
// without WS_BORDER, or WS_EX_DLGMODALFRAME, SM_CXDLGFRAME; otherwise WS_BORDER SM_CXBORDER. A
// caption (both bits of WS_CAPTION) adds SM_CYCAPTION - SM_CYBORDER at the top.
#pragma once

#include "platform/api/win_types.h"

namespace platform::user {

struct Window;

struct FrameInsets {
    int left = 0;
    int top = 0;  // border and caption
    int right = 0;
    int bottom = 0;
    int caption = 0;  // the caption's height within `top`, 0 without one
};

FrameInsets FrameOf(DWORD style, DWORD exStyle);
// The client rectangle inside `windowRect` (same coordinates); empty, not inverted, when the
// frame is larger than the window.
RECT ClientRectFor(const RECT& windowRect, DWORD style, DWORD exStyle);
// 0 for an index with no metric.
int SystemMetric(int index);
// HTCLIENT, HTCAPTION, HTSYSMENU, HTLEFT..., HTBORDER or HTNOWHERE for a screen point.
int HitTestFrame(const Window& window, POINT screen);
// Draws the frame and caption of a shown window (WM_NCPAINT); `active` colours the caption.
void DrawFrame(const Window& window, bool active);

}  // namespace platform::user
