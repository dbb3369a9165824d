// screen.h: the display: one framebuffer surface in the device format of the configured display
// mode, and what a device pixel looks like. The palette device keeps system-palette indices and the
// 16-colour device VGA indices; both are turned into colours only when shown, so a change of the
// system palette recolours what is already on the screen.
// 16 colours: the VGA colours, no palette; colours are matched to the nearest VGA colour, undithered.
// Elsewhere: drawing (device_context.h), reading it out (screen_access.h, png_writer.h).
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/machine_config.h"
#include "platform/gdi/colour.h"
#include "platform/gdi/surface.h"

namespace platform::gdi {

PixelFormat DeviceFormat(DisplayMode mode);
// What a pixel value of `format` looks like, given the system palette.
Rgb LookOf(PixelFormat format, std::uint32_t value, const std::array<Rgb, 256>& systemPalette);
// The value of `format` nearest to `colour` (true colour: exact). SystemIndex8 is matched against
// the whole system palette.
std::uint32_t NearestPixel(PixelFormat format, Rgb colour, const std::array<Rgb, 256>& systemPalette);

class Screen {
public:
    Screen(DisplayMode mode, int width, int height);

    DisplayMode Mode() const { return m_mode; }
    Surface& Pixels() { return m_surface; }
    const Surface& Pixels() const { return m_surface; }
    int Width() const { return m_surface.Width(); }
    int Height() const { return m_surface.Height(); }

private:
    DisplayMode m_mode;
    Surface m_surface;
};

}  // namespace platform::gdi
