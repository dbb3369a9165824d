// colour.h: colours as GDI reasons about them inside: RGB triples, the parts of a COLORREF, the
// fixed colour sets (the 20 static colours of a palette device, the 16 colours of a VGA device)
// and nearest-colour matching. Matching is squared distance in RGB, ties going to the lowest index,
// so an exact colour always finds its own entry and black finds entry 0.
// Elsewhere: what a colour becomes on a given device (device_context.cpp, dib.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/api/win_types.h"

namespace platform::gdi {

struct Rgb {
    BYTE r = 0;
    BYTE g = 0;
    BYTE b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A COLORREF's kind, from its high byte: explicit RGB, an index into the selected palette, or an
// RGB to be matched within the selected palette.
enum class ColourKind { Rgb, PaletteIndex, PaletteRgb };
ColourKind KindOf(COLORREF colour);
Rgb RgbOf(COLORREF colour);
constexpr std::uint32_t PackRgb(Rgb c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }
constexpr Rgb UnpackRgb(std::uint32_t v) {
    return Rgb{static_cast<BYTE>(v >> 16), static_cast<BYTE>(v >> 8), static_cast<BYTE>(v)};
}

// The static colours of the palette device: 10 at the start of the system palette, 10 at its end.
constexpr int STATIC_LOW_COUNT = 10;
constexpr int FIRST_HIGH_STATIC = 246;
constexpr int STATIC_COLOUR_COUNT = 20;
const std::array<Rgb, STATIC_COLOUR_COUNT>& StaticColours();
// System palette index of static colour i (0..19).
constexpr int StaticSlot(int i) { return i < STATIC_LOW_COUNT ? i : FIRST_HIGH_STATIC + (i - STATIC_LOW_COUNT); }
constexpr bool IsStaticSlot(int slot) { return slot < STATIC_LOW_COUNT || slot >= FIRST_HIGH_STATIC; }

// The 16 colours of the VGA device, in the order of its pixel values.
const std::array<Rgb, 16>& VgaColours();

// Index of the colour of `set` nearest to `c`; 0 for an empty set.
int NearestIndex(std::span<const Rgb> set, Rgb c);
int ColourDistance(Rgb a, Rgb b);

}  // namespace platform::gdi
