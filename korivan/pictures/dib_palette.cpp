// dib_palette.cpp: colour counts and palettes from DIB colour tables.
// The logical palette is built in a moveable block that is freed as soon as the palette exists.
#include "korivan/pictures/dib_palette.h"

#include <cstddef>

#include "platform/api/gdi_palette.h"
#include "platform/api/kernel_memory.h"

WORD DibColourCount(const BITMAPINFOHEADER* header) {
    if (header == nullptr) return 0;
    // The field is 32 bits; a count that does not fit 16 bits is no count a table can have.
    if (header->biClrUsed != 0) return header->biClrUsed > 0xFFFF ? 0 : static_cast<WORD>(header->biClrUsed);
    switch (header->biBitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

HPALETTE CreatePaletteFromTable(const RGBQUAD* table, WORD count) {
    if (table == nullptr || count == 0 || count > MAX_DIB_COLOURS) return 0;
    DWORD bytes = offsetof(LOGPALETTE, palPalEntry) + sizeof(PALETTEENTRY) * MAX_DIB_COLOURS;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    if (block == 0) return 0;
    auto* logical = static_cast<LOGPALETTE*>(GlobalLock(block));
    HPALETTE palette = 0;
    if (logical != nullptr) {
        logical->palVersion = DIB_PALETTE_VERSION;
        logical->palNumEntries = count;
        // The entries run on past the declared one-entry array, inside the block.
        auto* entries = reinterpret_cast<PALETTEENTRY*>(reinterpret_cast<BYTE*>(logical) +
                                                        offsetof(LOGPALETTE, palPalEntry));
        for (WORD i = 0; i < count; ++i) {
            entries[i] = PALETTEENTRY{table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, 0};
        }
        palette = CreatePalette(logical);
        GlobalUnlock(block);
    }
    GlobalFree(block);
    return palette;
}

HPALETTE CreateDibPalette(const BITMAPINFO* packed) {
    if (packed == nullptr || packed->bmiHeader.biSize != sizeof(BITMAPINFOHEADER)) return 0;
    WORD count = DibColourCount(&packed->bmiHeader);
    if (count == 0 || count > MAX_DIB_COLOURS) return 0;
    const auto* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(packed) +
                                                          sizeof(BITMAPINFOHEADER));
    return CreatePaletteFromTable(table, count);
}
