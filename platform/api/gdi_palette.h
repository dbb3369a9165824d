// gdi_palette.h: logical palettes and their realisation on the palette device.
// RealizePalette answers how many system-palette entries the realisation changed (the rule is in
// platform/gdi/palette_manager.h); on a device without RC_PALETTE it answers 0. When it changed the
// system palette, USER is told so it can send WM_PALETTECHANGED to the top-level windows.
#pragma once

#include "platform/api/win_types.h"

constexpr BYTE PC_RESERVED = 0x01;
constexpr BYTE PC_EXPLICIT = 0x02;
constexpr BYTE PC_NOCOLLAPSE = 0x04;

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

// A logical palette: palNumEntries entries follow palVersion (0x300) and the count; callers
// allocate room for all of them.
struct LOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];
};

// 0 for a null description, a version other than 0x300, or an entry count of 0 or above 256.
HPALETTE CreatePalette(const LOGPALETTE* palette);
// Answers the palette that was selected before; 0 on failure.
HPALETTE SelectPalette(HDC hdc, HPALETTE palette, BOOL forceBackground);
UINT RealizePalette(HDC hdc);
// Index of the entry of `palette` nearest to the colour's RGB; CLR_INVALID for an unknown palette.
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF colour);
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);
// The system palette of the palette device; 0 on other devices.
UINT GetSystemPaletteEntries(HDC hdc, UINT start, UINT count, PALETTEENTRY* entries);
