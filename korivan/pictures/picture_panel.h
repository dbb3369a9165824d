// picture_panel.h: what the picture renderers need of the panel they draw into: its client area,
// whether the library works with a palette (paletteInUse), and the hand-over of the palette they
// build to the instance record's picturePalette.
// The instance is the one GivePicturePalette finds for the panel; when it finds none, the
// palette serves the drawing only and is deleted afterwards.
// Invariant: a palette a renderer builds is either owned by the instance record or deleted
// before the renderer returns; no palette handle is ever lost.
#pragma once

#include "platform/api/win_types.h"

struct PicturePanel {
    HWND window;        // the panel whose client area receives the picture
    HDC dc;             // its paint context
    RECT client;        // its client rectangle, as GetClientRect gives it
    WORD paletteInUse;  // the library's paletteInUse at the start of the drawing
};

PicturePanel PicturePanelOf(HWND window, HDC dc);

// What the readers ask of the library around them. The readers are built from this folder and
// the platform alone; these two are defined by the panels (korivan/panels/picture_host.cpp), or
// by a stand-in where the readers run by themselves (the fuzz targets).
// The library's paletteInUse: nonzero when pictures are drawn with a palette of their own.
WORD PicturePaletteInUse();
// Gives `palette` to the attached instance of the panel's record as its picture palette (the
// one it held goes); FALSE when no instance takes it, and the palette stays the reader's.
BOOL GivePicturePalette(HWND panel, HPALETTE palette);

// A palette a renderer selected into the panel's context, to be put back when drawing ends.
struct SelectedPicturePalette {
    HPALETTE picture;   // the renderer's palette, 0 when none was selected
    HPALETTE previous;  // what the context held before
    bool owned;         // true when no instance took the palette: it is deleted when deselected
};

// Hands `palette` (not 0) to the panel's instance: the palette its picturePalette held is deleted
// (unless it is 0, NO_PALETTE_TO_REALISE or a video device's) and the new one stored. Then selects it as a
// foreground palette and realises it, also when no instance took it.
SelectedPicturePalette HandOverPicturePalette(const PicturePanel& panel, HPALETTE palette);
// Selects the previous palette back (foreground) and deletes the palette when nobody owns it.
void RestorePicturePalette(const PicturePanel& panel, const SelectedPicturePalette& selected);

// Where a picture's top-left corner goes in the client area; 32-bit, since a picture wider than
// the area by more than 32767 pixels gives an offset below the 16-bit range.
struct PicturePlacement {
    LONG x;
    LONG y;
};

// Centres a picture of width x height in the client area: (right - width - left) and
// (bottom - height - top), each halved by an arithmetic shift (rounding down, negative when the
// picture is larger than the area, which then cuts it evenly on both sides).
PicturePlacement CentrePicture(const RECT& client, LONG width, LONG height);
