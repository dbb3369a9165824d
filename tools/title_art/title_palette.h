// title_palette.h: the title's one palette of 256 colours; every picture takes its colours from it.
// Invariants: entries 0-9 and 246-247 are the palette display's static colours, 248-255 are black,
// red, green, yellow, blue, magenta, cyan and white at full intensity; 10-245 are 236 distinct
// colours of the title's own, none of them a static colour, so that realising the palette in the
// foreground puts entry i into system slot i. Built once and checked when it is built.
// Elsewhere: the RIFF file (riff_palette_file.cpp), the pictures (button_faces.cpp and others).
#pragma once

#include <array>
#include <cstdint>

#include "platform/gdi/colour.h"

namespace title_art {

using platform::gdi::Rgb;

// A run of entries that shade one hue from dark (step 0) to light (the last step).
struct Ramp {
    int first = 0;
    int count = 0;
    // The entry at fraction t of the run, 0 <= t <= 1 (clamped).
    std::uint8_t At(double t) const;
    std::uint8_t Step(int step) const;  // clamped to the run
    // As At, but between two steps the pixel at (x, y) takes one or the other by a 4 x 4 ordered
    // dither, so that a gradient over many pixels shades smoothly.
    std::uint8_t Dithered(double t, int x, int y) const;
};

struct TitlePalette {
    std::array<Rgb, 256> colours{};
    Ramp grey;    // neutral greys, holding the panel grey and the caption greys exactly
    Ramp slate;   // blue-grey of the button faces
    Ramp night;   // the sky
    Ramp dusk;    // the glow over the horizon
    Ramp vellum;  // parchment, from sepia ink to cream
    Ramp gold;    // stars and trim
    Ramp red;     // lamps and red captions
    Ramp green;   // the hills of the vale
    Ramp violet;  // far hills
    Ramp water;   // the river
    // The entry holding exactly this colour, or -1.
    int Exact(Rgb colour) const;
    // The nearest of the title's own entries and the eight full-intensity ones (10..255).
    std::uint8_t Nearest(Rgb colour) const;
};

// Colours the title's resources and captions use by value: they must be entries of their own.
constexpr Rgb PANEL_GREY{101, 101, 101};
constexpr Rgb CAPTION_UP{251, 251, 251};
constexpr Rgb CAPTION_DOWN{227, 227, 227};
constexpr Rgb RED_CAPTION_UP{255, 0, 0};
constexpr Rgb RED_CAPTION_DOWN{199, 65, 48};

const TitlePalette& Palette();

// The 16 entries a 4-bit picture may use, in the order of its colour table.
using FourBitSet = std::array<std::uint8_t, 16>;
const FourBitSet& FourBitColours();

}  // namespace title_art
