// gdi_dc.h: device contexts, device capabilities, mapping modes, drawing objects (brushes and the
// stock objects), colour references, and filling (PatBlt, FillRect).
// Window DCs come from USER (GetDC, BeginPaint); memory DCs from CreateCompatibleDC.
#pragma once

#include "platform/api/win_types.h"

// GetDeviceCaps indices.
constexpr int DRIVERVERSION = 0;
constexpr int TECHNOLOGY = 2;
constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int NUMBRUSHES = 16;
constexpr int NUMPENS = 18;
constexpr int NUMFONTS = 22;
constexpr int NUMCOLORS = 24;
constexpr int RASTERCAPS = 38;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int SIZEPALETTE = 104;
constexpr int NUMRESERVED = 106;
constexpr int COLORRES = 108;

constexpr int DT_RASDISPLAY = 1;  // TECHNOLOGY

// RASTERCAPS bits.
constexpr int RC_BITBLT = 0x0001;
constexpr int RC_BITMAP64 = 0x0008;
constexpr int RC_DI_BITMAP = 0x0080;
constexpr int RC_PALETTE = 0x0100;
constexpr int RC_DIBTODEV = 0x0200;

// Mapping modes.
constexpr int MM_TEXT = 1;
constexpr int MM_LOMETRIC = 2;
constexpr int MM_HIMETRIC = 3;
constexpr int MM_LOENGLISH = 4;
constexpr int MM_HIENGLISH = 5;
constexpr int MM_TWIPS = 6;
constexpr int MM_ISOTROPIC = 7;
constexpr int MM_ANISOTROPIC = 8;

// Stock objects.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEFAULT_PALETTE = 15;

// Brush styles (LOGBRUSH, GetObject of a brush).
constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = BS_NULL;

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    INT lbHatch;
};

// Raster operations.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
// A colour to be matched to the nearest entry of the selected palette.
constexpr COLORREF PALETTERGB(BYTE r, BYTE g, BYTE b) { return 0x02000000 | RGB(r, g, b); }
// Entry i of the selected palette.
constexpr COLORREF PALETTEINDEX(WORD i) { return 0x01000000 | static_cast<COLORREF>(i); }
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

// A memory DC compatible with `hdc` (0: the screen), holding a 1 x 1 monochrome bitmap.
HDC CreateCompatibleDC(HDC hdc);
// Frees a memory DC (window DCs go back through ReleaseDC/EndPaint).
BOOL DeleteDC(HDC hdc);
int GetDeviceCaps(HDC hdc, int index);

int GetMapMode(HDC hdc);
// Answers the previous mode; 0 for an unknown DC or mode.
int SetMapMode(HDC hdc, int mode);
BOOL DPtoLP(HDC hdc, POINT* points, int count);
BOOL LPtoDP(HDC hdc, POINT* points, int count);

HGDIOBJ GetStockObject(int id);
// Answers the object of the same kind that was selected before; 0 on failure. Palettes go
// through SelectPalette.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
// FALSE for an unknown handle or an object still selected into a DC; stock objects stay.
BOOL DeleteObject(HGDIOBJ object);
// Copies the object's description (BITMAP, LOGFONT, LOGBRUSH, or a palette's WORD entry count)
// into `buffer`, at most `size` bytes; answers the bytes copied, or with no buffer the size needed.
int GetObject(HGDIOBJ object, int size, void* buffer);

HBRUSH CreateSolidBrush(COLORREF colour);

// Fills the rectangle with the selected brush through raster op `rop` (PATCOPY, BLACKNESS,
// WHITENESS, PATINVERT, DSTINVERT...).
BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop);
// Fills `rect` (right and bottom excluded) with `brush`; answers 1, or 0 on failure.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
