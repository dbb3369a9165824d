// picture_panel.cpp: placing a picture in its panel and handing its palette to the instance.
// A palette that no instance takes is deleted after the drawing, so a panel without a record
// does not leak one palette object on every paint.
#include "korivan/pictures/picture_panel.h"

#include "platform/api/gdi.h"
#include "platform/api/user_geometry.h"

PicturePanel PicturePanelOf(HWND window, HDC dc) {
    PicturePanel panel{window, dc, RECT{}, PicturePaletteInUse()};
    GetClientRect(window, &panel.client);
    return panel;
}

SelectedPicturePalette HandOverPicturePalette(const PicturePanel& panel, HPALETTE palette) {
    bool owned = GivePicturePalette(panel.window, palette) == FALSE;
    HPALETTE previous = SelectPalette(panel.dc, palette, FALSE);
    RealizePalette(panel.dc);
    return SelectedPicturePalette{palette, previous, owned};
}

void RestorePicturePalette(const PicturePanel& panel, const SelectedPicturePalette& selected) {
    if (selected.picture == 0) return;
    if (selected.previous != 0) SelectPalette(panel.dc, selected.previous, FALSE);
    if (selected.owned) DeleteObject(selected.picture);
}

PicturePlacement CentrePicture(const RECT& client, LONG width, LONG height) {
    LONG x = static_cast<LONG>(client.right) - width - client.left;
    LONG y = static_cast<LONG>(client.bottom) - height - client.top;
    // Arithmetic shifts: -3 >> 1 is -2, so an odd excess is cut one pixel more on the left/top.
    return PicturePlacement{x >> 1, y >> 1};
}
