// device_context.cpp: targets, clipping, coordinate mapping and colour resolution of device
// contexts, and clipped filling through a raster op.
// Rounding: logical <-> device conversions round to the nearest unit, halves away from zero.
#include "platform/gdi/device_context.h"

#include <cstdlib>
#include <span>
#include <utility>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/palette_manager.h"
#include "platform/gdi/raster_op.h"
#include "platform/gdi/screen.h"

namespace platform::gdi {

namespace {

// v * num / den rounded to nearest; den is never 0 here.
int ScaleRound(int v, int num, int den) {
    long long product = static_cast<long long>(v) * num;
    long long half = std::llabs(static_cast<long long>(den)) / 2;
    bool negative = (product < 0) != (den < 0);
    long long magnitude = (std::llabs(product) + half) / std::llabs(static_cast<long long>(den));
    return static_cast<int>(negative ? -magnitude : magnitude);
}

// What PixelOf answers, the palette selected already found (null when none is or it is empty).
std::uint32_t PixelThrough(const PaletteManager& palettes, const LogicalPalette* selected, COLORREF colour,
                           PixelFormat format) {
    ColourKind kind = selected == nullptr ? ColourKind::Rgb : KindOf(colour);
    if (format == PixelFormat::SystemIndex8) {
        switch (kind) {
        case ColourKind::Rgb: {
            int i = NearestIndex(std::span<const Rgb>(StaticColours()), RgbOf(colour));
            return static_cast<std::uint32_t>(StaticSlot(i));
        }
        case ColourKind::PaletteRgb:
            return palettes.SlotOf(*selected, selected->NearestEntry(RgbOf(colour)));
        case ColourKind::PaletteIndex: {
            int index = static_cast<int>(colour & 0xFFFF);
            if (static_cast<std::size_t>(index) >= selected->Entries().size()) index = 0;
            return palettes.SlotOf(*selected, index);
        }
        }
    }
    Rgb rgb = RgbOf(colour);
    if (kind == ColourKind::PaletteIndex) {
        std::size_t index = colour & 0xFFFF;
        rgb = index < selected->Entries().size() ? selected->Entries()[index].colour : Rgb{};
    }
    return NearestPixel(format, rgb, palettes.SystemPalette());
}

}  // namespace

Surface* DeviceContext::Target(GdiState& gdi) const {
    if (m_kind == DcKind::Window) return &gdi.GetScreen().Pixels();
    Bitmap* held = gdi.FindBitmap(bitmap);
    return held ? &held->Pixels() : nullptr;
}

ClipRegion DeviceContext::TargetClip(GdiState& gdi) const {
    Surface* target = Target(gdi);
    if (target == nullptr) return ClipRegion();
    Box bounds{0, 0, target->Width(), target->Height()};
    if (m_kind == DcKind::Memory) return ClipRegion(bounds);
    ClipRegion clip = m_visible;
    clip.IntersectWith(bounds);
    return clip;
}

void DeviceContext::SetMapMode(int mode, int logPixelsX, int logPixelsY) {
    // Logical units per inch of each fixed mode; the device has logPixels pixels per inch.
    int unitsPerInch = 0;
    switch (mode) {
    case 2: unitsPerInch = 254; break;    // MM_LOMETRIC, 0.1 mm
    case 3: unitsPerInch = 2540; break;   // MM_HIMETRIC, 0.01 mm
    case 4: unitsPerInch = 100; break;    // MM_LOENGLISH, 0.01 inch
    case 5: unitsPerInch = 1000; break;   // MM_HIENGLISH, 0.001 inch
    case 6: unitsPerInch = 1440; break;   // MM_TWIPS
    default: break;
    }
    m_mapMode = mode;
    if (unitsPerInch == 0) {
        m_windowExtX = m_windowExtY = m_viewportExtX = m_viewportExtY = 1;
        return;
    }
    m_windowExtX = unitsPerInch;
    m_windowExtY = unitsPerInch;
    m_viewportExtX = logPixelsX;
    m_viewportExtY = -logPixelsY;  // y grows upwards in the fixed modes
}

POINT DeviceContext::LogicalToDevice(POINT p) const {
    return POINT{static_cast<INT>(ScaleRound(p.x, m_viewportExtX, m_windowExtX)),
                 static_cast<INT>(ScaleRound(p.y, m_viewportExtY, m_windowExtY))};
}

POINT DeviceContext::DeviceToLogical(POINT p) const {
    return POINT{static_cast<INT>(ScaleRound(p.x, m_windowExtX, m_viewportExtX)),
                 static_cast<INT>(ScaleRound(p.y, m_windowExtY, m_viewportExtY))};
}

Box DeviceContext::LogicalRectToTarget(int left, int top, int right, int bottom) const {
    auto dx = [&](int v) { return ScaleRound(v, m_viewportExtX, m_windowExtX); };
    auto dy = [&](int v) { return ScaleRound(v, m_viewportExtY, m_windowExtY); };
    int x0 = dx(left), x1 = dx(right), y0 = dy(top), y1 = dy(bottom);
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    return Box{TargetX(x0), TargetY(y0), TargetX(x1), TargetY(y1)};
}

std::uint32_t DeviceContext::PixelOf(GdiState& gdi, COLORREF colour) const {
    Surface* target = Target(gdi);
    return PixelOf(gdi, colour, target ? target->Format() : DeviceFormat(gdi.GetScreen().Mode()));
}

std::uint32_t DeviceContext::PixelOf(GdiState& gdi, COLORREF colour, PixelFormat format) const {
    std::uint32_t pixel = 0;
    PixelsOf(gdi, &colour, 1, format, &pixel);
    return pixel;
}

void DeviceContext::PixelsOf(GdiState& gdi, const COLORREF* colours, std::size_t count, PixelFormat format,
                             std::uint32_t* pixels) const {
    const LogicalPalette* selected = gdi.FindPalette(palette);
    if (selected != nullptr && selected->Entries().empty()) selected = nullptr;
    for (std::size_t i = 0; i < count; ++i) pixels[i] = PixelThrough(gdi.Palettes(), selected, colours[i], format);
}

std::optional<std::uint32_t> PatternPixel(GdiState& gdi, const DeviceContext& dc, HBRUSH brush) {
    const Brush* b = gdi.FindBrush(brush);
    if (b == nullptr || b->IsHollow()) return std::nullopt;
    return dc.PixelOf(gdi, b->Colour());
}

void FillTarget(GdiState& gdi, DeviceContext& dc, const Box& box, std::uint32_t pattern, DWORD rop) {
    Surface* target = dc.Target(gdi);
    if (target == nullptr) return;
    RasterOp op(rop);
    ClipRegion clip = dc.TargetClip(gdi);
    for (const Box& part : clip.Boxes()) {
        Box area = Intersect(part, box);
        if (area.IsEmpty()) continue;
        if (!op.UsesDestination()) {
            target->Fill(area.left, area.top, area.right, area.bottom, op.Apply(pattern, 0, 0));
            continue;
        }
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) target->Set(x, y, op.Apply(pattern, 0, target->Get(x, y)));
        }
    }
}

}  // namespace platform::gdi
