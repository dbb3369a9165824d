// colour.h: the two colours the pictures deal in: Colour while painting (channels 0..255 as
// doubles, free to run past either end while light adds up) and Rgb for a colour table's entry.
// Elsewhere: where paint becomes entries (colour_table.cpp, ordered_dither.cpp).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace demo_pictures {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

constexpr Rgb BLACK{0, 0, 0};

struct Colour {
    double r = 0, g = 0, b = 0;
};

inline Colour operator+(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Colour operator*(Colour c, double k) { return {c.r * k, c.g * k, c.b * k}; }
inline Colour Mix(Colour from, Colour to, double t) { return from + (Colour{to.r - from.r, to.g - from.g, to.b - from.b} * t); }

// The colour rounded into 0..255 on each channel.
inline Rgb Rounded(Colour c) {
    auto channel = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

}  // namespace demo_pictures
