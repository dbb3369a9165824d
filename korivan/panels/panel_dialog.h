// panel_dialog.h: PanelDlg, the dialog procedure of every panel made from the library's templates:
// it hangs the record on the window, sizes the panel, paints its background or full-screen item,
// reacts to the mouse, realises the palette and, at WM_NCDESTROY, clears the panel's table entry,
// gives back what it held and frees the record.
// Elsewhere: painting (panel_paint.h), buttons (button_class.h), hot spots (hot_spots.h).
#pragma once

#include "platform/api/win_types.h"

constexpr WORD CMD_SELFCLOSE = 512;
constexpr WORD CMD_FORCECLOSE = 518;
constexpr WORD FULL_SCREEN_AREA_ID = 296;  // the STATIC covering a full-screen panel: its hot spot 0
constexpr WORD VIDEO_WINDOW_ID = 1000;
// The forced click: WM_LBUTTONDOWN at client point (10, 0), on a full-screen panel's hot spot 0.
constexpr WPARAM FORCED_CLICK_WPARAM = 10;
constexpr LPARAM FORCED_CLICK_LPARAM = 10;

BOOL PanelDlg(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);

// Posts the forced click to the panel.
void PostForcedClick(HWND panel);
