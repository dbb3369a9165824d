// layout_scale.h: the library-wide factor (x 10000) between a panel's design size (its
// descriptor, in pixels of the 640 x 480 layout) and the client size the system gave its dialog,
// fixed by the first panel of the library's lifetime. Strictly between 9800 and 10200 the
// templates fit and nothing is rescaled; otherwise the panels' controls are rescaled by it and
// captions are drawn thin.
#pragma once

#include "platform/api/win_types.h"

constexpr bool IsLayoutScaleFitting(LONG scale) { return scale > 9800 && scale < 10200; }

constexpr INT MAX_PANEL_WIDTH = 638;
constexpr INT MAX_HEIGHT_WITH_CAPTION = 459;     // under a Viewer main window the library captioned
constexpr INT MAX_HEIGHT_WITHOUT_CAPTION = 478;

// The size a panel takes (the first panel of the library's lifetime fixes the scale): while the
// scale fits, its template's outer size cut to MAX_PANEL_WIDTH x maxHeight; otherwise its design
// size, its controls rescaled.
SIZE LayoutPanelSize(HWND panel, INT designWidth, INT designHeight, INT maxHeight);

// layoutScaleX = designWidth x 10000 / client width, layoutScaleY likewise (32-bit, truncated).
// A client side of 0 leaves that factor unset.
void ComputeLayoutScale(HWND panel, INT designWidth, INT designHeight);
// Runs EnumChildProc over the panel's children.
void ScalePanelChildren(HWND panel);
// Moves and sizes a control ("Button", "KRV_ODBtn", "Static", "KRV_VideoCtrl", "KRV_ODVidBtn")
// by the layout scale, rounding to the nearest pixel. Always 1 (go on).
BOOL EnumChildProc(HWND child, LPARAM data);
