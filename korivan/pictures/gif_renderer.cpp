// gif_renderer.cpp: one GIF drawing: blacken the area, read the header and colour table, decode
// into a packed bitmap (header, colour table, rows) in one block, hand the palette over and draw
// the bitmap in one SetDIBitsToDevice call.
// Every failure reports 0, so that the caller shows its message: not only a decoding error but
// also a file that cannot be opened or read, and blocks that cannot be had (a picture that is not
// shown is never reported as drawn). The file is closed and every block released on every path.
#include "korivan/pictures/gif_renderer.h"

#include <cstring>

#include "korivan/pictures/dib_palette.h"
#include "korivan/pictures/gif_image.h"
#include "korivan/pictures/gif_reader.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel_memory.h"
#include "platform/base/bounded_copy.h"

namespace {

void FillBlack(const PicturePanel& panel) {
    HGDIOBJ previous = SelectObject(panel.dc, GetStockObject(BLACK_BRUSH));
    PatBlt(panel.dc, panel.client.left, panel.client.top, panel.client.right - panel.client.left,
           panel.client.bottom - panel.client.top, PATCOPY);
    if (previous != 0) SelectObject(panel.dc, previous);
}

void CloseFile(GifReaderContext* context) {
    context->requests = GIF_REQ_CLOSE;
    ServeGifRequests(context, nullptr);
}

// Decodes the image the context describes into a new bitmap block (0 when it cannot be had or
// the image cannot be decoded whole).
HGLOBAL DecodeIntoBitmap(GifReaderContext* context) {
    HGLOBAL tableBlock = LoadGifColourTable(context);
    if (tableBlock == 0) return 0;
    DWORD tableBytes = context->size;
    context->requests = GIF_REQ_DECODE;
    DWORD imageBytes = static_cast<DWORD>(DecodeGifImage(context, nullptr));
    // At most 40 + 32768 x 32767 + 1024 bytes: no 32-bit overflow.
    HGLOBAL bitmapBlock = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(BITMAPINFOHEADER) + tableBytes + imageBytes);
    BYTE* bitmap = bitmapBlock != 0 ? static_cast<BYTE*>(GlobalLock(bitmapBlock)) : nullptr;
    const void* table = GlobalLock(tableBlock);
    LONG decoded = GIF_NO_CONTEXT;
    if (bitmap != nullptr && table != nullptr) {
        std::memcpy(bitmap, &context->header, sizeof(BITMAPINFOHEADER));
        hmemcpy(bitmap + sizeof(BITMAPINFOHEADER), table, static_cast<LONG>(tableBytes));
        context->size = imageBytes;
        decoded = DecodeGifImage(context, bitmap + sizeof(BITMAPINFOHEADER) + tableBytes);
    }
    if (table != nullptr) GlobalUnlock(tableBlock);
    GlobalFree(tableBlock);
    if (bitmap != nullptr) GlobalUnlock(bitmapBlock);
    if (decoded != 0 && bitmapBlock != 0) {
        GlobalFree(bitmapBlock);
        return 0;
    }
    return bitmapBlock;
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

WORD DrawGifFile(const PicturePanel& panel, LPCSTR path) {
    FillBlack(panel);
    HGLOBAL contextBlock = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(GifReaderContext));
    if (contextBlock == 0) return 0;
    auto* context = static_cast<GifReaderContext*>(GlobalLock(contextBlock));
    HGLOBAL bitmapBlock = 0;
    // A path that does not fit whole would name another file: refused rather than cut.
    if (context != nullptr && path != nullptr && platform::base::CopyBounded(context->path, sizeof context->path, path)) {
        context->requests = GIF_REQ_OPEN | GIF_REQ_HEADER;
        if (ServeGifRequests(context, nullptr) == 0) bitmapBlock = DecodeIntoBitmap(context);
        CloseFile(context);
    }
    if (context != nullptr) GlobalUnlock(contextBlock);
    GlobalFree(contextBlock);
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
