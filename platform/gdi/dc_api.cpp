// dc_api.cpp: the flat calls for memory DCs, device capabilities, mapping modes and filling.
// Device capabilities are those of the screen for every DC, memory DCs included, as in Windows.
// The 16-colour device reports the VGA layout: 1 bit a pixel on 4 planes, 16 colours, no palette.
#include "platform/api/gdi_dc.h"

#include <memory>
#include <string>

#include "platform/core/system.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/raster_op.h"
#include "platform/gdi/screen.h"

using platform::Sys;
using platform::gdi::DcKind;
using platform::gdi::DeviceContext;
using platform::gdi::Gdi;

HDC CreateCompatibleDC(HDC hdc) {
    if (hdc != 0 && Gdi().FindDCFor(hdc, "CreateCompatibleDC") == nullptr) return 0;
    return Gdi().CreateDC(std::make_unique<DeviceContext>(DcKind::Memory, 0));
}

BOOL DeleteDC(HDC hdc) {
    DeviceContext* dc = Gdi().FindDCFor(hdc, "DeleteDC");
    if (dc == nullptr) return FALSE;
    if (dc->DcType() != DcKind::Memory) {
        Sys().Log().Error("DeleteDC: a window's device context goes back through ReleaseDC or EndPaint");
        return FALSE;
    }
    return Gdi().DestroyDC(hdc) ? TRUE : FALSE;
}

int GetDeviceCaps(HDC hdc, int index) {
    if (Gdi().FindDCFor(hdc, "GetDeviceCaps") == nullptr) return 0;
    platform::gdi::GdiState& gdi = Gdi();
    const platform::gdi::Screen& screen = gdi.GetScreen();
    platform::DisplayMode mode = screen.Mode();
    bool palette = mode == platform::DisplayMode::Palette256;
    bool vga = mode == platform::DisplayMode::Colors16;
    switch (index) {
    case DRIVERVERSION: return 0x030A;
    case TECHNOLOGY: return DT_RASDISPLAY;
    case HORZSIZE: return (screen.Width() * 254 + gdi.LogPixelsX() * 5) / (gdi.LogPixelsX() * 10);
    case VERTSIZE: return (screen.Height() * 254 + gdi.LogPixelsY() * 5) / (gdi.LogPixelsY() * 10);
    case HORZRES: return screen.Width();
    case VERTRES: return screen.Height();
    case BITSPIXEL: return palette ? 8 : vga ? 1 : 24;
    case PLANES: return vga ? 4 : 1;
    case NUMCOLORS: return palette ? 20 : vga ? 16 : -1;
    case RASTERCAPS: return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | (palette ? RC_PALETTE : 0);
    case LOGPIXELSX: return gdi.LogPixelsX();
    case LOGPIXELSY: return gdi.LogPixelsY();
    case SIZEPALETTE: return palette ? 256 : 0;
    case NUMRESERVED: return palette ? 20 : 0;
    case COLORRES: return palette ? 18 : vga ? 0 : 24;
    default: return 0;
    }
}

int GetMapMode(HDC hdc) {
    DeviceContext* dc = Gdi().FindDCFor(hdc, "GetMapMode");
    return dc ? dc->MapMode() : 0;
}

int SetMapMode(HDC hdc, int mode) {
    DeviceContext* dc = Gdi().FindDCFor(hdc, "SetMapMode");
    if (dc == nullptr) return 0;
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) {
        Sys().Log().Error("SetMapMode: unknown mapping mode " + std::to_string(mode));
        return 0;
    }
    int previous = dc->MapMode();
    dc->SetMapMode(mode, Gdi().LogPixelsX(), Gdi().LogPixelsY());
    return previous;
}

BOOL DPtoLP(HDC hdc, POINT* points, int count) {
    DeviceContext* dc = Gdi().FindDCFor(hdc, "DPtoLP");
    if (dc == nullptr || (points == nullptr && count > 0) || count < 0) return FALSE;
    for (int i = 0; i < count; ++i) points[i] = dc->DeviceToLogical(points[i]);
    return TRUE;
}

BOOL LPtoDP(HDC hdc, POINT* points, int count) {
    DeviceContext* dc = Gdi().FindDCFor(hdc, "LPtoDP");
    if (dc == nullptr || (points == nullptr && count > 0) || count < 0) return FALSE;
    for (int i = 0; i < count; ++i) points[i] = dc->LogicalToDevice(points[i]);
    return TRUE;
}

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
    DeviceContext* dc = Gdi().FindDCFor(hdc, "PatBlt");
    if (dc == nullptr) return FALSE;
    if (platform::gdi::RasterOp(rop).UsesSource()) {
        Sys().Log().Error("PatBlt: a raster operation that reads a source");
        return FALSE;
    }
    return platform::gdi::BlitBetween(Gdi(), *dc, x, y, width, height, nullptr, 0, 0, rop) ? TRUE : FALSE;
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    DeviceContext* dc = Gdi().FindDCFor(hdc, "FillRect");
    if (dc == nullptr || rect == nullptr) return 0;
    platform::gdi::Brush* b = Gdi().FindBrush(brush);
    if (b == nullptr) {
        Sys().Log().Error("FillRect: unknown brush");
        return 0;
    }
    auto pattern = platform::gdi::PatternPixel(Gdi(), *dc, brush);
    if (!pattern) return 1;  // a hollow brush fills nothing
    platform::gdi::Box box = dc->LogicalRectToTarget(rect->left, rect->top, rect->right, rect->bottom);
    platform::gdi::FillTarget(Gdi(), *dc, box, *pattern, PATCOPY);
    return 1;
}
