// panel_paint.h: what a panel paints: its background (a picture under its visible part, or its
// colour), its full-screen item, the tile that covers it as it is hidden, and its palette.
#pragma once

#include "korivan/panels/panel_record.h"
#include "platform/api/win_types.h"

constexpr WORD PAGE_TEMPLATE_ID = 1003;  // panel 3 paints its background when it is erased

// The owner window's client area in the panel's client coordinates, cut to the panel's own.
RECT VisiblePanelRect(HWND panel, const PanelRecord& record);
// The background picture at the visible rectangle, or the colour fill when there is none or it
// could not be drawn.
void PaintPanelBackground(HWND panel, HDC dc, const PanelRecord& record, const RECT& visible);
// WM_PAINT: answers 0.
BOOL PaintPanel(HWND panel);
// WM_SHOWWINDOW hiding the panel: covers it with the tile picture.
void TilePanel(HWND panel, const PanelRecord& record);
// WM_QUERYNEWPALETTE and WM_PALETTECHANGED (not from the panel itself): the entries changed.
UINT RealisePanelPalette(HWND panel);
