// picture_host_stand_in.cpp: the library around the picture readers, as their fuzzers need it:
// a palette display, and one keeper of the picture palette in place of an instance, which lets
// the previous palette go when the next comes, as an instance does.
#include "korivan/pictures/picture_panel.h"
#include "platform/api/gdi.h"

WORD PicturePaletteInUse() { return 1; }

BOOL GivePicturePalette(HWND, HPALETTE palette) {
    static HPALETTE kept = 0;
    if (kept != 0) DeleteObject(kept);
    kept = palette;
    return TRUE;
}
