// panel_following.h: panels follow the Viewer window that owns them (they are pop-ups and would
// stay put), and repaint all at once when the palette changes.
#pragma once

#include "platform/api/win_types.h"

// WM_WINDOWPOSCHANGED in a subclassed Viewer window (lParam its WINDOWPOS): how far the window
// moved since its WM_WINDOWPOSCHANGING saved the rectangle in savedWindowRect; (0, 0) for no
// block or a change without a move.
POINT DistanceMoved(LPARAM windowPos);
// Moves by (dx, dy) every panel (and the video panel) whose owner is Viewer's main window.
void MovePanelsWithMain(HINSTANCE viewerInstance, INT dx, INT dy);
// The same for panels whose owner is that secondary window.
void MovePanelsWithSecondary(HWND secondary, HINSTANCE viewerInstance, INT dx, INT dy);
// Invalidates, with erasing, panels 0..33 in order and then the video panel.
void InvalidateAllPanels(HINSTANCE viewerInstance);
