// bitmap_api.cpp: the flat calls for bitmaps and DIBs: handle and argument checks, then bitmap.cpp
// and dib.cpp. A compatible bitmap takes the format of the DC's device, or of the bitmap a memory
// DC holds (so the monochrome bitmap a memory DC starts with gives monochrome), as documented.
#include "platform/api/gdi_bitmap.h"

#include <memory>

#include "platform/api/gdi_dc.h"
#include "platform/core/system.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/raster_op.h"
#include "platform/gdi/screen.h"

using platform::Sys;
using platform::gdi::DeviceContext;
using platform::gdi::Gdi;

namespace {
constexpr int MAX_BITMAP_SIDE = 16384;
constexpr long long MAX_BITMAP_PIXELS = 16LL * 1024 * 1024;
}  // namespace

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
    DeviceContext* dc = Gdi().FindDC(hdc);
    if (dc == nullptr || width < 1 || height < 1 || width > MAX_BITMAP_SIDE || height > MAX_BITMAP_SIDE ||
        static_cast<long long>(width) * height > MAX_BITMAP_PIXELS) {
        Sys().Log().Error("CreateCompatibleBitmap: unknown device context or size out of range");
        return 0;
    }
    platform::gdi::Surface* target = dc->Target(Gdi());
    platform::gdi::PixelFormat format =
        target ? target->Format() : platform::gdi::DeviceFormat(Gdi().GetScreen().Mode());
    HBITMAP bitmap = Gdi().Add(std::make_unique<platform::gdi::Bitmap>(format, width, height));
    if (bitmap == 0) Sys().Log().Error("CreateCompatibleBitmap: no handle is left");
    return bitmap;
}

HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO* info,
                       UINT usage) {
    if (header == nullptr) {
        Sys().Log().Error("CreateDIBitmap: no bitmap header");
        return 0;
    }
    if (header->biWidth > MAX_BITMAP_SIDE || header->biHeight > MAX_BITMAP_SIDE || header->biHeight < -MAX_BITMAP_SIDE) {
        Sys().Log().Error("CreateDIBitmap: size out of range");
        return 0;
    }
    LONG height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    HBITMAP bitmap = CreateCompatibleBitmap(hdc, static_cast<int>(header->biWidth), static_cast<int>(height));
    if (bitmap == 0 || (init & CBM_INIT) == 0) return bitmap;
    if (SetDIBits(hdc, bitmap, 0, static_cast<UINT>(height), bits, info, usage) == 0) {
        DeleteObject(bitmap);
        return 0;
    }
    return bitmap;
}

int SetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
    DeviceContext* dc = Gdi().FindDC(hdc);
    platform::gdi::Bitmap* target = Gdi().FindBitmap(bitmap);
    if (dc == nullptr || target == nullptr) {
        Sys().Log().Error("SetDIBits: unknown device context or bitmap");
        return 0;
    }
    return platform::gdi::SetBitmapFromDib(Gdi(), *dc, *target, start, lines, bits, info, usage);
}

int SetDIBitsToDevice(HDC hdc, int xDest, int yDest, int width, int height, int xSrc, int ySrc, UINT start,
                      UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
    DeviceContext* dc = Gdi().FindDCFor(hdc, "SetDIBitsToDevice");
    if (dc == nullptr) return 0;
    return platform::gdi::DrawDib(Gdi(), *dc, xDest, yDest, width, height, xSrc, ySrc, start, lines, bits, info,
                                  usage);
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, DWORD rop) {
    DeviceContext* to = Gdi().FindDC(dest);
    DeviceContext* from = source != 0 ? Gdi().FindDC(source) : nullptr;
    bool needsSource = platform::gdi::RasterOp(rop).UsesSource();
    if (to == nullptr || (needsSource && from == nullptr)) {
        Sys().Log().Error("BitBlt: unknown device context");
        return FALSE;
    }
    return platform::gdi::BlitBetween(Gdi(), *to, x, y, width, height, from, xSrc, ySrc, rop) ? TRUE : FALSE;
}
