// data_picture.h: a "DATA" picture resource of the library, a whole BMP file, checked and held
// locked for one use: its information header (with the colour table after it) and its bits.
// Invariant: a picture that is found is whole: its header, colour table and every row of its
// bits lie inside the resource, so the system can be handed them without reading past its end.
#pragma once

#include "platform/api/gdi_bitmap.h"
#include "platform/api/win_types.h"

struct DataPicture {
    HGLOBAL loaded;            // 0: not found (or not whole)
    const void* bits;          // at the file header's bits offset
    INT width;
    INT height;
    // The information header (at byte 14 of the file, so not aligned for reading in place) and its
    // colour table, copied out.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[256];
    } info;
};

// The copied header and colour table as the DIB calls take them.
inline const BITMAPINFO* PictureInfo(const DataPicture& picture) {
    return reinterpret_cast<const BITMAPINFO*>(&picture.info);
}

// Finds, loads, locks and checks the picture; loaded 0 when any step fails (nothing is kept).
DataPicture OpenDataPicture(WORD id);
void CloseDataPicture(const DataPicture& picture);
