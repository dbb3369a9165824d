// dib.h: device-independent bitmaps: checking a caller's BITMAPINFO, reading its rows, and turning
// its colours into device pixels (SetDIBitsToDevice onto a DC, SetDIBits into a bitmap).
// Accepted: a 40-byte header, BI_RGB, 1/4/8/24 bits a pixel, width 1..32767, height 1..32767
// (rows stored bottom-up) or -1..-32767 (top-down), a colour table of biClrUsed entries (0: 2^bits;
// more than 2^bits is cut to 2^bits). Both orientations describe the same picture: source points
// and scan line numbers count from its lower-left corner; only the order of the stored rows differs
// (the rows given for scan lines start .. start + lines - 1 come lowest first bottom-up, highest
// first top-down).
// Colours: DIB_RGB_COLORS colours are matched as palette-relative colours of the DC (on the palette
// device the nearest entry of the selected palette, shown through the system slot its realisation
// gave it, so with the default palette only the static colours; exact in true colour; the nearest
// VGA colour on the 16-colour device); DIB_PAL_COLORS entries are indices into the DC's selected
// palette. No dithering.
// Elsewhere: the flat calls (bitmap_api.cpp), bitmaps (bitmap.h).
#pragma once

#include "platform/api/gdi_bitmap.h"

namespace platform::gdi {

class GdiState;
class DeviceContext;
class Bitmap;

int DrawDib(GdiState& gdi, DeviceContext& dc, int xDest, int yDest, int width, int height, int xSrc, int ySrc,
            UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);
int SetBitmapFromDib(GdiState& gdi, DeviceContext& dc, Bitmap& bitmap, UINT start, UINT lines, const void* bits,
                     const BITMAPINFO* info, UINT usage);

}  // namespace platform::gdi
