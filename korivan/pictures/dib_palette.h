// dib_palette.h: colour counts of device-independent bitmaps and the logical palettes built from
// their colour tables (entry i of the palette is colour-table entry i, flags 0).
#pragma once

#include "platform/api/gdi_bitmap.h"
#include "platform/api/win_types.h"

constexpr WORD DIB_PALETTE_VERSION = 0x300;
constexpr WORD MAX_DIB_COLOURS = 256;

// biClrUsed when it is not 0, else 2, 16 or 256 for 1, 4 or 8 bits a pixel, else 0.
WORD DibColourCount(const BITMAPINFOHEADER* header);
// A palette from the colour table of a packed bitmap (the header directly followed by its
// table); 0 unless the header is 40 bytes and its colour count is 1..256, or when no palette
// can be had.
HPALETTE CreateDibPalette(const BITMAPINFO* packed);
// A palette of the first `count` (1..256) entries of `table`; 0 when none can be had.
HPALETTE CreatePaletteFromTable(const RGBQUAD* table, WORD count);
