// picture_panel.h: what the picture renderers need of the panel they draw into, and the hand-over
// of the palette they build to the Viewer instance.
// The renderers know neither panel records nor instance records: the full-screen picture painter
// fills a PicturePanel from the panel window (its client rectangle, the library's paletteInUse,
// and the address of picturePalette in the instance record of the panel's viewerInstance) and
// passes it in. Invariant: a palette a renderer builds is either owned by *picturePalette
// afterwards, or deleted before the renderer returns; no palette handle is ever lost.
#pragma once

#include "platform/api/win_types.h"

// The value picturePalette holds while a video device reports no palette: never a handle.
constexpr HPALETTE PICTURE_PALETTE_NONE = 0xFFFF;

struct PicturePanel {
    HDC dc;                    // the panel's paint context
    RECT client;               // the panel's client rectangle, as GetClientRect gives it
    WORD paletteInUse;         // the library's paletteInUse: 1 while the library palette exists
    HPALETTE* picturePalette;  // the instance's picturePalette; nullptr when the panel has no
                               // record or its instance is not attached
};

// A palette a renderer selected into the panel's context, to be put back when drawing ends.
struct SelectedPicturePalette {
    HPALETTE picture;   // the renderer's palette, 0 when none was selected
    HPALETTE previous;  // what the context held before
    bool owned;         // true when nobody took the palette over: it is deleted when deselected
};

// Hands `palette` (not 0) to the instance, replacing and deleting the palette it held there
// (unless that was 0 or PICTURE_PALETTE_NONE), then selects it as a foreground palette and
// realises it. Without an instance the palette is still selected and realised for this drawing.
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
