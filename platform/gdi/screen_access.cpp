// screen_access.cpp: reading the framebuffer out as colours, as a PNG and as checksums.
#include "platform/gdi/screen_access.h"

#include <algorithm>
#include <array>

#include "platform/core/system.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/palette_manager.h"
#include "platform/gdi/png_writer.h"
#include "platform/gdi/screen.h"

namespace platform::gdi {

ScreenImage ScreenToRgb() {
    GdiState& gdi = Gdi();
    const Surface& pixels = gdi.GetScreen().Pixels();
    const auto& system = gdi.Palettes().SystemPalette();
    ScreenImage image{pixels.Width(), pixels.Height(), {}};
    image.rgb.reserve(static_cast<std::size_t>(image.width) * image.height * 3);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            Rgb c = LookOf(pixels.Format(), pixels.Get(x, y), system);
            image.rgb.insert(image.rgb.end(), {c.r, c.g, c.b});
        }
    }
    return image;
}

void ScreenToRgb(std::vector<std::uint32_t>& out) {
    GdiState& gdi = Gdi();
    const Surface& pixels = gdi.GetScreen().Pixels();
    const auto& system = gdi.Palettes().SystemPalette();
    // Indexed formats hold at most 256 values: look each up once.
    std::array<std::uint32_t, 256> looks{};
    bool indexed = pixels.Format() != PixelFormat::Rgb24;
    if (indexed) {
        for (std::uint32_t v = 0; v < looks.size(); ++v) looks[v] = PackRgb(LookOf(pixels.Format(), v, system));
    }
    out.resize(static_cast<std::size_t>(pixels.Width()) * pixels.Height());
    std::size_t at = 0;
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x, ++at) {
            std::uint32_t v = pixels.Get(x, y);
            out[at] = indexed ? looks[v & 0xFF] : v;
        }
    }
}

int ScreenWidth() { return Gdi().GetScreen().Width(); }
int ScreenHeight() { return Gdi().GetScreen().Height(); }

std::uint64_t ScreenGeneration() {
    GdiState& gdi = Gdi();
    return gdi.GetScreen().Pixels().Changes() + gdi.Palettes().Changes();
}

bool WriteScreenshotPng(const std::filesystem::path& path) {
    GdiState& gdi = Gdi();
    const Surface& pixels = gdi.GetScreen().Pixels();
    bool ok = false;
    if (pixels.Format() == PixelFormat::SystemIndex8) {
        std::vector<std::uint8_t> indices;
        indices.reserve(static_cast<std::size_t>(pixels.Width()) * pixels.Height());
        for (int y = 0; y < pixels.Height(); ++y) {
            for (int x = 0; x < pixels.Width(); ++x) indices.push_back(static_cast<std::uint8_t>(pixels.Get(x, y)));
        }
        ok = WriteIndexedPng(path, pixels.Width(), pixels.Height(), indices, gdi.Palettes().SystemPalette());
    } else {
        ScreenImage image = ScreenToRgb();
        ok = WriteRgbPng(path, image.width, image.height, image.rgb);
    }
    if (!ok) Sys().Log().Error("screenshot: could not write " + path.string());
    return ok;
}

std::uint32_t ScreenChecksum(const RECT& rect) {
    GdiState& gdi = Gdi();
    const Surface& pixels = gdi.GetScreen().Pixels();
    const auto& system = gdi.Palettes().SystemPalette();
    int left = std::max<int>(rect.left, 0), top = std::max<int>(rect.top, 0);
    int right = std::min<int>(rect.right, pixels.Width()), bottom = std::min<int>(rect.bottom, pixels.Height());
    std::uint32_t hash = 2166136261u;
    auto mix = [&](std::uint8_t byte) {
        hash ^= byte;
        hash *= 16777619u;
    };
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            Rgb c = LookOf(pixels.Format(), pixels.Get(x, y), system);
            mix(c.r);
            mix(c.g);
            mix(c.b);
        }
    }
    return hash;
}

COLORREF ScreenPixelRgb(int x, int y) {
    GdiState& gdi = Gdi();
    const Surface& pixels = gdi.GetScreen().Pixels();
    if (x < 0 || y < 0 || x >= pixels.Width() || y >= pixels.Height()) return 0xFFFFFFFF;
    Rgb c = LookOf(pixels.Format(), pixels.Get(x, y), gdi.Palettes().SystemPalette());
    return static_cast<COLORREF>(c.r) | (static_cast<COLORREF>(c.g) << 8) | (static_cast<COLORREF>(c.b) << 16);
}

int ScreenPixelIndex(int x, int y) {
    const Surface& pixels = Gdi().GetScreen().Pixels();
    if (pixels.Format() == PixelFormat::Rgb24) return -1;
    if (x < 0 || y < 0 || x >= pixels.Width() || y >= pixels.Height()) return -1;
    return static_cast<int>(pixels.Get(x, y));
}

}  // namespace platform::gdi
