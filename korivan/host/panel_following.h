// panel_following.h: panels follow the Viewer window that owns them (they are pop-ups and would
// stay put), and repaint all at once when the palette changes.
#pragma once

#include "platform/api/win_types.h"

// Moves by (dx, dy) every panel (and the video panel) whose owner is Viewer's main window.
void MovePanelsWithMain(HINSTANCE viewerInstance, INT dx, INT dy);
// The same for panels whose owner is that secondary window.
void MovePanelsWithSecondary(HWND secondary, HINSTANCE viewerInstance, INT dx, INT dy);
// Invalidates, with erasing, panels 0..33 in order and then the video panel.
void InvalidateAllPanels(HINSTANCE viewerInstance);
