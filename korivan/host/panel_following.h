// panel_following.h: panels follow the Viewer window that owns them (they are pop-ups and would
// stay put), and repaint all at once when the palette changes.
#pragma once

#include "platform/api/user_geometry.h"
#include "platform/api/win_types.h"

// WM_WINDOWPOSCHANGED in a subclassed Viewer window: how far the window moved since its
// WM_WINDOWPOSCHANGING saved the rectangle in savedWindowRect.
POINT DistanceMoved(const WINDOWPOS& pos);
// Moves by (dx, dy) every panel (and the video panel) whose owner is Viewer's main window.
void MovePanelsWithMain(HINSTANCE viewerInstance, INT dx, INT dy);
// The same for panels whose owner is that secondary window.
void MovePanelsWithSecondary(HWND secondary, HINSTANCE viewerInstance, INT dx, INT dy);
// Invalidates, with erasing, panels 0..33 in order and then the video panel.
void InvalidateAllPanels(HINSTANCE viewerInstance);
