// bitmap_cache.cpp: loading a picture into a device bitmap and counting its users.
#include "korivan/panels/bitmap_cache.h"

#include "korivan/host/library_palette.h"
#include "korivan/host/library_state.h"
#include "korivan/panels/data_picture.h"
#include "platform/api/gdi.h"
#include "platform/api/user_paint.h"

namespace {

BitmapCacheEntry* Entry(INT id) {
    if (id < BITMAP_CACHE_FIRST_ID || id >= BITMAP_CACHE_FIRST_ID + BITMAP_CACHE_SIZE) return nullptr;
    return &Library().bitmapCache[id - BITMAP_CACHE_FIRST_ID];
}

}  // namespace

RECT AcquireBitmap(HWND window, INT id) {
    BitmapCacheEntry* entry = Entry(id);
    if (entry == nullptr) return {0, 0, 0, 0};
    if (entry->bitmap != 0) {
        ++entry->refCount;
        return {0, 0, 0, 0};
    }
    DataPicture picture = OpenDataPicture(static_cast<WORD>(id));
    if (picture.loaded == 0) return {0, 0, 0, 0};
    HDC dc = GetDC(window);
    SelectedPalette selected = SelectPaletteForDrawing(dc, Library().libraryPalette);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, picture.width, picture.height);
    if (bitmap != 0)
        SetDIBits(dc, bitmap, 0, static_cast<UINT>(picture.height), picture.bits, PictureInfo(picture), DIB_RGB_COLORS);
    entry->bitmap = bitmap;
    entry->refCount = bitmap != 0 ? 1 : 0;
    CloseDataPicture(picture);
    RestorePalette(selected);
    ReleaseDC(window, dc);
    return {0, 0, picture.width, picture.height};
}

HBITMAP CachedBitmap(INT id) {
    const BitmapCacheEntry* entry = Entry(id);
    return entry != nullptr ? entry->bitmap : 0;
}

WORD ReleaseBitmap(INT id) {
    BitmapCacheEntry* entry = Entry(id);
    if (entry == nullptr || entry->bitmap == 0) return 0;
    --entry->refCount;
    if (entry->refCount <= 0) {
        DeleteObject(entry->bitmap);
        *entry = BitmapCacheEntry{0, 0};
    }
    return 1;
}
