// colour.cpp: the fixed colour sets and nearest-colour matching.
// The static colours are the 20 that Windows keeps in a palette device's system palette; the VGA
// colours are the 16 of the standard VGA driver. Both tables are constant for the program's life.
#include "platform/gdi/colour.h"

namespace platform::gdi {

ColourKind KindOf(COLORREF colour) {
    switch (colour >> 24) {
    case 0x01: return ColourKind::PaletteIndex;
    case 0x02: return ColourKind::PaletteRgb;
    default: return ColourKind::Rgb;
    }
}

Rgb RgbOf(COLORREF colour) {
    return Rgb{static_cast<BYTE>(colour & 0xFF), static_cast<BYTE>((colour >> 8) & 0xFF),
               static_cast<BYTE>((colour >> 16) & 0xFF)};
}

const std::array<Rgb, STATIC_COLOUR_COUNT>& StaticColours() {
    static const std::array<Rgb, STATIC_COLOUR_COUNT> colours{{
        {0, 0, 0}, {128, 0, 0}, {0, 128, 0}, {128, 128, 0}, {0, 0, 128},
        {128, 0, 128}, {0, 128, 128}, {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
        {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},
        {255, 255, 0}, {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
    }};
    return colours;
}

const std::array<Rgb, 16>& VgaColours() {
    static const std::array<Rgb, 16> colours{{
        {0, 0, 0}, {128, 0, 0}, {0, 128, 0}, {128, 128, 0},
        {0, 0, 128}, {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
        {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
        {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
    }};
    return colours;
}

int ColourDistance(Rgb a, Rgb b) {
    int dr = int{a.r} - b.r;
    int dg = int{a.g} - b.g;
    int db = int{a.b} - b.b;
    return dr * dr + dg * dg + db * db;
}

int NearestIndex(std::span<const Rgb> set, Rgb c) {
    int best = 0;
    int bestDistance = -1;
    for (std::size_t i = 0; i < set.size(); ++i) {
        int d = ColourDistance(set[i], c);
        if (bestDistance < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
            if (d == 0) break;
        }
    }
    return best;
}

}  // namespace platform::gdi
