// bitmap.cpp: BitBlt between device contexts. The source rectangle is read whole before anything
// is written, so a copy within one surface (screen to screen) is exact even where the two overlap.
// Source pixels outside the source surface are not copied; the destination keeps its pixels there.
#include "platform/gdi/bitmap.h"

#include <optional>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/palette_manager.h"
#include "platform/gdi/raster_op.h"
#include "platform/gdi/screen.h"

namespace platform::gdi {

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

    // Snapshot of the source, converted to the destination format; nullopt outside the source.
    const auto& system = gdi.Palettes().SystemPalette();
    PixelFormat fromFormat = from->Format();
    PixelFormat toFormat = target->Format();
    std::uint32_t monoZero = dest.PixelOf(gdi, dest.textColour);
    std::uint32_t monoOne = dest.PixelOf(gdi, dest.bkColour);
    std::uint32_t sourceBack = source->PixelOf(gdi, source->bkColour);
    auto convert = [&](std::uint32_t v) -> std::uint32_t {
        if (fromFormat == toFormat) return v;
        if (fromFormat == PixelFormat::Mono1) return (v & 1) ? monoOne : monoZero;
        if (toFormat == PixelFormat::Mono1) return v == sourceBack ? 1 : 0;
        return NearestPixel(toFormat, LookOf(fromFormat, v, system), system);
    };
    std::vector<std::optional<std::uint32_t>> copy(static_cast<std::size_t>(width) * height);
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            int sx = sx0 + i;
            int sy = sy0 + j;
            if (sx < 0 || sy < 0 || sx >= from->Width() || sy >= from->Height()) continue;
            copy[static_cast<std::size_t>(j) * width + i] = convert(from->Get(sx, sy));
        }
    }
    ClipRegion clip = dest.TargetClip(gdi);
    for (const Box& part : clip.Boxes()) {
        Box area = Intersect(part, box);
        for (int ty = area.top; ty < area.bottom; ++ty) {
            for (int tx = area.left; tx < area.right; ++tx) {
                const auto& s = copy[static_cast<std::size_t>(ty - box.top) * width + (tx - box.left)];
                if (!s) continue;
                std::uint32_t d = op.UsesDestination() ? target->Get(tx, ty) : 0;
                target->Set(tx, ty, op.Apply(pattern, *s, d));
            }
        }
    }
    return true;
}

}  // namespace platform::gdi
