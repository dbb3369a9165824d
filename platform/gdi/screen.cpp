// screen.cpp: the framebuffer and the meaning of device pixels. Sizes out of range (below 1 or
// above 4096) are clamped so a bad setting cannot make an absurd allocation.
#include "platform/gdi/screen.h"

#include <algorithm>
#include <span>

namespace platform::gdi {

namespace {
constexpr int MAX_SCREEN_SIDE = 4096;
}

PixelFormat DeviceFormat(DisplayMode mode) {
    switch (mode) {
    case DisplayMode::Palette256: return PixelFormat::SystemIndex8;
    case DisplayMode::TrueColor: return PixelFormat::Rgb24;
    case DisplayMode::Colors16: return PixelFormat::Vga4;
    }
    return PixelFormat::SystemIndex8;
}

Rgb LookOf(PixelFormat format, std::uint32_t value, const std::array<Rgb, 256>& systemPalette) {
    switch (format) {
    case PixelFormat::SystemIndex8: return systemPalette[value & 0xFF];
    case PixelFormat::Vga4: return VgaColours()[value & 0x0F];
    case PixelFormat::Rgb24: return UnpackRgb(value);
    case PixelFormat::Mono1: return (value & 1) ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
    }
    return Rgb{};
}

std::uint32_t NearestPixel(PixelFormat format, Rgb colour, const std::array<Rgb, 256>& systemPalette) {
    switch (format) {
    case PixelFormat::SystemIndex8:
        return static_cast<std::uint32_t>(NearestIndex(std::span<const Rgb>(systemPalette), colour));
    case PixelFormat::Vga4: return static_cast<std::uint32_t>(NearestIndex(std::span<const Rgb>(VgaColours()), colour));
    case PixelFormat::Rgb24: return PackRgb(colour);
    case PixelFormat::Mono1: {
        static const std::array<Rgb, 2> mono{{{0, 0, 0}, {255, 255, 255}}};
        return static_cast<std::uint32_t>(NearestIndex(std::span<const Rgb>(mono), colour));
    }
    }
    return 0;
}

Screen::Screen(DisplayMode mode, int width, int height)
    : m_mode(mode),
      m_surface(DeviceFormat(mode), std::clamp(width, 1, MAX_SCREEN_SIDE), std::clamp(height, 1, MAX_SCREEN_SIDE)) {}

}  // namespace platform::gdi
