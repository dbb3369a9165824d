// device_context.h: a device context: where it draws (the screen through a window's visible parts,
// or the bitmap selected into a memory DC), what is selected into it, its colours and text mode,
// and its mapping mode. Logical coordinates go to device coordinates by the mapping mode; device
// coordinates of a window DC start at its area's origin on the screen.
// Mapping modes: MM_TEXT is 1:1; the metric and English modes scale by the device's logical
// resolution (LOGPIXELSX/Y) with y pointing up; the isotropic and anisotropic modes keep 1:1
// extents here since no call sets extents. Only positions and rectangles are mapped: bitmaps,
// DIBs and glyphs are always drawn one device pixel for one pixel.
// Colours: see PixelOf. Elsewhere: the seam for window DCs (window_dc.h), object records.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/api/win_types.h"
#include "platform/gdi/clip_region.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/surface.h"

namespace platform::gdi {

class GdiState;
class LogicalPalette;

enum class DcKind { Window, Memory };

class DeviceContext : public GdiObject {
public:
    DeviceContext(DcKind kind, HWND hwnd) : GdiObject(ObjectKind::DeviceContext), m_kind(kind), m_hwnd(hwnd) {}

    DcKind DcType() const { return m_kind; }
    HWND Window() const { return m_hwnd; }

    // Window DCs: the area's origin on the screen and its visible parts (screen coordinates).
    void SetArea(POINT origin, ClipRegion visible) {
        m_origin = origin;
        m_visible = std::move(visible);
    }
    POINT Origin() const { return m_origin; }

    // Where drawing lands, its format, and the part of it that may be drawn on.
    Surface* Target(GdiState& gdi) const;
    ClipRegion TargetClip(GdiState& gdi) const;
    // Device coordinates -> target coordinates.
    int TargetX(int deviceX) const { return m_kind == DcKind::Window ? deviceX + m_origin.x : deviceX; }
    int TargetY(int deviceY) const { return m_kind == DcKind::Window ? deviceY + m_origin.y : deviceY; }

    // Logical <-> device.
    int MapMode() const { return m_mapMode; }
    void SetMapMode(int mode, int logPixelsX, int logPixelsY);
    POINT LogicalToDevice(POINT p) const;
    POINT DeviceToLogical(POINT p) const;
    // A logical rectangle (right and bottom exclusive in device terms) as a target box.
    Box LogicalRectToTarget(int left, int top, int right, int bottom) const;

    // The device pixel value that `colour` becomes on this DC's target, by the selected palette:
    // on the palette device an RGB colour takes the nearest static colour, a palette-relative RGB
    // the nearest entry of the selected palette (then that entry's system slot), a palette index
    // that entry's slot; elsewhere palette-relative colours are the colour they name, matched to the
    // device (exact in true colour).
    std::uint32_t PixelOf(GdiState& gdi, COLORREF colour) const;
    // The same for a surface of `format` drawn through this DC's palette (SetDIBits into a bitmap).
    std::uint32_t PixelOf(GdiState& gdi, COLORREF colour, PixelFormat format) const;
    // The same for each of `count` colours, the palette looked up once (a DIB's colour table).
    void PixelsOf(GdiState& gdi, const COLORREF* colours, std::size_t count, PixelFormat format,
                  std::uint32_t* pixels) const;

    // Selected objects; the handles are always live (selection keeps them from being freed).
    HBRUSH brush = 0;
    HFONT font = 0;
    HPALETTE palette = 0;
    bool paletteBackground = false;  // as SelectPalette was told
    HBITMAP bitmap = 0;  // memory DCs only
    COLORREF textColour = 0x000000;
    COLORREF bkColour = 0xFFFFFF;
    int bkMode = 2;  // OPAQUE

private:
    DcKind m_kind;
    HWND m_hwnd;
    POINT m_origin{0, 0};
    ClipRegion m_visible;
    int m_mapMode = 1;  // MM_TEXT
    int m_windowExtX = 1, m_windowExtY = 1;
    int m_viewportExtX = 1, m_viewportExtY = 1;
};

// The pattern value of `brush` on dc's target; nothing for a hollow or unknown brush.
std::optional<std::uint32_t> PatternPixel(GdiState& gdi, const DeviceContext& dc, HBRUSH brush);

// Fills `box` (target coordinates) of dc's target, clipped, with raster op `rop` and pattern value.
void FillTarget(GdiState& gdi, DeviceContext& dc, const Box& box, std::uint32_t pattern, DWORD rop);

}  // namespace platform::gdi
