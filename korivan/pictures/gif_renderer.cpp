// gif_renderer.cpp: one GIF drawing: blacken the area, read the first image into a packed bitmap
// (gif_bitmap.h), hand its palette over and draw it in one SetDIBitsToDevice call.
// Every failure reports 0, so that the caller shows its message: not only a decoding error but
// also a file that cannot be opened or read, and blocks that cannot be had (a picture that is not
// shown is never reported as drawn).
#include "korivan/pictures/gif_renderer.h"

#include "korivan/pictures/dib_palette.h"
#include "korivan/pictures/gif_bitmap.h"
#include "korivan/pictures/picture_panel.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel_memory.h"

namespace {

void FillBlack(const PicturePanel& panel) {
    HGDIOBJ previous = SelectObject(panel.dc, GetStockObject(BLACK_BRUSH));
    PatBlt(panel.dc, panel.client.left, panel.client.top, panel.client.right - panel.client.left,
           panel.client.bottom - panel.client.top, PATCOPY);
    if (previous != 0) SelectObject(panel.dc, previous);
}

void DrawBitmap(const PicturePanel& panel, const BYTE* bitmap) {
    const auto* info = reinterpret_cast<const BITMAPINFO*>(bitmap);
    LONG width = info->bmiHeader.biWidth;
    LONG height = info->bmiHeader.biHeight;
    const BYTE* rows = bitmap + sizeof(BITMAPINFOHEADER) + 4u * DibColourCount(&info->bmiHeader);
    PicturePlacement at = CentrePicture(panel.client, width, height);
    SelectedPicturePalette selected{};
    if (panel.paletteInUse != 0) {
        if (HPALETTE palette = CreateDibPalette(info); palette != 0) selected = HandOverPicturePalette(panel, palette);
    }
    SetDIBitsToDevice(panel.dc, at.x, at.y, width, height, 0, 0, 0, static_cast<UINT>(height), rows, info,
                      DIB_RGB_COLORS);
    RestorePicturePalette(panel, selected);
}

}  // namespace

WORD DrawGifFile(HWND window, HDC dc, LPCSTR path) {
    PicturePanel panel = PicturePanelOf(window, dc);
    FillBlack(panel);
    HGLOBAL bitmapBlock = LoadGifBitmap(path);
    if (bitmapBlock == 0) return 0;
    WORD result = 0;
    if (const auto* bitmap = static_cast<const BYTE*>(GlobalLock(bitmapBlock)); bitmap != nullptr) {
        DrawBitmap(panel, bitmap);
        GlobalUnlock(bitmapBlock);
        result = 1;
    }
    GlobalFree(bitmapBlock);
    return result;
}
