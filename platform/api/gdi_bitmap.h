// gdi_bitmap.h: device-dependent bitmaps, device-independent bitmaps (DIBs) and copying.
// DIBs are uncompressed (BI_RGB), 1, 4, 8 or 24 bits a pixel, rows padded to 4 bytes, with a
// BITMAPINFOHEADER of 40 bytes; rows are stored bottom-up (biHeight > 0) or top-down (biHeight < 0),
// and scan lines and source points count from the picture's lower-left corner either way. With
// DIB_RGB_COLORS the colour table holds RGBQUADs; on the palette device each becomes the nearest
// entry of the DC's selected palette (select and realise the picture's palette first; with the
// default palette only the 20 static colours show); elsewhere the colour itself (the nearest VGA
// colour on the 16-colour device).
#pragma once

#include "platform/api/win_types.h"

constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_RLE8 = 1;
constexpr DWORD BI_RLE4 = 2;
constexpr DWORD CBM_INIT = 0x04;
constexpr UINT DIB_RGB_COLORS = 0;
constexpr UINT DIB_PAL_COLORS = 1;

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40, "BITMAPINFOHEADER is 40 bytes");

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

// The header and its colour table (biClrUsed entries, or 2^biBitCount when 0; none for 24 bits).
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

struct BITMAP {
    INT bmType;
    INT bmWidth;
    INT bmHeight;
    INT bmWidthBytes;
    BYTE bmPlanes;
    BYTE bmBitsPixel;
    LPVOID bmBits;
};

// A bitmap in the format of the DC's device (monochrome for a memory DC holding its 1 x 1
// monochrome bitmap), black; 0 for an unknown DC or a side below 1 or above 16384 pixels.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
// A compatible bitmap of the header's size (CreateCompatibleBitmap's format rule); with CBM_INIT
// its pixels are set from `bits` and `info` as SetDIBits sets them. 0 on failure.
HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO* info,
                       UINT usage);
// Sets `lines` rows of `bitmap` from DIB scan lines `start`.. (counted from the bottom); answers the
// rows set, 0 on failure.
int SetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);
// Draws the part (xSrc, ySrc from the lower-left corner, width x height) of a DIB at (xDest, yDest),
// where `bits` holds only DIB rows start .. start + lines - 1; rows not given are left alone.
// Answers the rows given, 0 on failure.
int SetDIBitsToDevice(HDC hdc, int xDest, int yDest, int width, int height, int xSrc, int ySrc, UINT start,
                      UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, DWORD rop);
