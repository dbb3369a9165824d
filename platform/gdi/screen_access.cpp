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

namespace {

// What each stored value of an indexed format shows, as 0x00RRGGBB.
std::array<std::uint32_t, 256> LooksOf(PixelFormat format, const std::array<Rgb, 256>& systemPalette) {
    std::array<std::uint32_t, 256> looks{};
    for (std::uint32_t v = 0; v < looks.size(); ++v) looks[v] = PackRgb(LookOf(format, v, systemPalette));
    return looks;
}

}  // namespace

void ScreenToRgb(std::vector<std::uint32_t>& out) {
    GdiState& gdi = Gdi();
    const Surface& pixels = gdi.GetScreen().Pixels();
    const std::size_t width = static_cast<std::size_t>(pixels.Width());
    out.resize(width * static_cast<std::size_t>(pixels.Height()));
    if (pixels.Format() == PixelFormat::Rgb24) {
        for (int y = 0; y < pixels.Height(); ++y) std::copy_n(pixels.RgbRow(y), width, out.data() + y * width);
        return;
    }
    // Indexed pixels hold at most 256 values: each is looked up once, through the system palette
    // as it is now.
    const std::array<std::uint32_t, 256> looks = LooksOf(pixels.Format(), gdi.Palettes().SystemPalette());
    for (int y = 0; y < pixels.Height(); ++y) {
        const std::uint8_t* row = pixels.IndexRow(y);
        std::uint32_t* shown = out.data() + y * width;
        for (std::size_t x = 0; x < width; ++x) shown[x] = looks[row[x]];
    }
}

ScreenImage ScreenToRgb() {
    std::vector<std::uint32_t> words;
    ScreenToRgb(words);
    ScreenImage image{ScreenWidth(), ScreenHeight(), {}};
    image.rgb.resize(words.size() * 3);
    std::uint8_t* out = image.rgb.data();
    for (std::uint32_t word : words) {
        *out++ = static_cast<std::uint8_t>(word >> 16);
        *out++ = static_cast<std::uint8_t>(word >> 8);
        *out++ = static_cast<std::uint8_t>(word);
    }
    return image;
}

int ScreenWidth() { return Gdi().GetScreen().Width(); }
int ScreenHeight() { return Gdi().GetScreen().Height(); }

std::uint64_t ScreenGeneration() {
    GdiState& gdi = Gdi();
    return gdi.GetScreen().Pixels().Changes() + gdi.Palettes().Changes();
}

bool WriteScreenshotPng(std::FILE* file) {
    GdiState& gdi = Gdi();
    const Surface& pixels = gdi.GetScreen().Pixels();
    if (pixels.Format() == PixelFormat::SystemIndex8) {
        std::vector<std::uint8_t> indices;
        indices.reserve(static_cast<std::size_t>(pixels.Width()) * pixels.Height());
        for (int y = 0; y < pixels.Height(); ++y) {
            const std::uint8_t* row = pixels.IndexRow(y);
            indices.insert(indices.end(), row, row + pixels.Width());
        }
        return WriteIndexedPng(file, pixels.Width(), pixels.Height(), indices, gdi.Palettes().SystemPalette());
    }
    ScreenImage image = ScreenToRgb();
    return WriteRgbPng(file, image.width, image.height, image.rgb);
}

bool WriteScreenshotPng(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool ok = file != nullptr && WriteScreenshotPng(file);
    if (file != nullptr && std::fclose(file) != 0) ok = false;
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
