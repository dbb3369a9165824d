// bitmap.cpp: BitBlt between device contexts, a row at a time. The source rectangle is read whole
// before anything is written, so a copy within one surface (screen to screen) is exact even where
// the two overlap.
// Source pixels outside the source surface are not copied; the destination keeps its pixels there.
#include "platform/gdi/bitmap.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/palette_manager.h"
#include "platform/gdi/raster_op.h"
#include "platform/gdi/screen.h"

namespace platform::gdi {

namespace {

// `count` pixel values of row y from x on, all on the surface.
void ReadRow(const Surface& surface, int x, int y, int count, std::uint32_t* out) {
    if (const std::uint8_t* bytes = surface.IndexRow(y)) {
        std::copy(bytes + x, bytes + x + count, out);
    } else if (const std::uint32_t* words = surface.RgbRow(y)) {
        std::copy(words + x, words + x + count, out);
    }
}

}  // namespace

bool BlitBetween(GdiState& gdi, DeviceContext& dest, int x, int y, int w, int h, DeviceContext* source, int xs,
                 int ys, DWORD rop) {
    RasterOp op(rop);
    Surface* target = dest.Target(gdi);
    if (target == nullptr) return false;
    Box box = dest.LogicalRectToTarget(x, y, x + w, y + h);
    std::uint32_t pattern = 0;
    if (op.UsesPattern()) {
        auto p = PatternPixel(gdi, dest, dest.brush);
        if (!p) return true;  // a hollow brush paints nothing
        pattern = *p;
    }
    if (!op.UsesSource()) {
        FillTarget(gdi, dest, box, pattern, rop);
        return true;
    }
    if (source == nullptr) return false;
    Surface* from = source->Target(gdi);
    if (from == nullptr) return false;
    POINT sp = source->LogicalToDevice(POINT{static_cast<INT>(xs), static_cast<INT>(ys)});
    int sx0 = source->TargetX(sp.x);
    int sy0 = source->TargetY(sp.y);
    int width = box.right - box.left;
    int height = box.bottom - box.top;
    if (width <= 0 || height <= 0) return true;

    // The part of the box on the target whose source pixels lie on the source surface; the rest
    // is not copied.
    Box onSource = Intersect(Box{box.left + std::max(0, -sx0), box.top + std::max(0, -sy0),
                                 box.left + std::min(width, from->Width() - sx0),
                                 box.top + std::min(height, from->Height() - sy0)},
                             Box{0, 0, target->Width(), target->Height()});
    if (onSource.left >= onSource.right || onSource.top >= onSource.bottom) return true;

    // Snapshot of that part of the source, a row at a time, converted to the destination format.
    const auto& system = gdi.Palettes().SystemPalette();
    PixelFormat fromFormat = from->Format();
    PixelFormat toFormat = target->Format();
    std::uint32_t monoZero = dest.PixelOf(gdi, dest.textColour);
    std::uint32_t monoOne = dest.PixelOf(gdi, dest.bkColour);
    std::uint32_t sourceBack = source->PixelOf(gdi, source->bkColour);
    auto convert = [&](std::uint32_t v) -> std::uint32_t {
        if (fromFormat == PixelFormat::Mono1) return (v & 1) ? monoOne : monoZero;
        if (toFormat == PixelFormat::Mono1) return v == sourceBack ? 1 : 0;
        return NearestPixel(toFormat, LookOf(fromFormat, v, system), system);
    };
    int columns = onSource.right - onSource.left;
    std::vector<std::uint32_t> copy(static_cast<std::size_t>(columns) * (onSource.bottom - onSource.top));
    for (int ty = onSource.top; ty < onSource.bottom; ++ty) {
        std::uint32_t* row = copy.data() + static_cast<std::size_t>(ty - onSource.top) * columns;
        ReadRow(*from, sx0 + (onSource.left - box.left), sy0 + (ty - box.top), columns, row);
        if (fromFormat != toFormat) {
            for (int i = 0; i < columns; ++i) row[i] = convert(row[i]);
        }
    }
    ClipRegion clip = dest.TargetClip(gdi);
    std::vector<std::uint32_t> result(static_cast<std::size_t>(columns));
    for (const Box& part : clip.Boxes()) {
        Box area = Intersect(part, onSource);
        int n = area.right - area.left;
        for (int ty = area.top; n > 0 && ty < area.bottom; ++ty) {
            const std::uint32_t* s = copy.data() + static_cast<std::size_t>(ty - onSource.top) * columns +
                                     (area.left - onSource.left);
            if (op.CopiesSource()) {
                target->StoreRow(area.left, ty, s, n);
                continue;
            }
            if (op.UsesDestination()) ReadRow(*target, area.left, ty, n, result.data());
            for (int i = 0; i < n; ++i) result[i] = op.Apply(pattern, s[i], op.UsesDestination() ? result[i] : 0);
            target->StoreRow(area.left, ty, result.data(), n);
        }
    }
    return true;
}

}  // namespace platform::gdi
