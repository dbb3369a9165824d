// title_palette.cpp: builds the title's palette from its ramps and checks what the header promises.
// Each ramp is a few key colours at fixed steps with straight shading between them, so the key
// colours the resources name (panel grey, caption greys, the red caption's pressed colour) are
// entries of their own. A palette that breaks a promise stops the build: the pictures rely on it.
// Elsewhere: the static colours (platform/gdi/colour.cpp), the RIFF file (riff_palette_file.cpp).
#include "tools/title_art/title_palette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <span>

namespace title_art {
namespace {

using platform::gdi::FIRST_HIGH_STATIC;
using platform::gdi::STATIC_COLOUR_COUNT;
using platform::gdi::STATIC_LOW_COUNT;

constexpr int FIRST_FULL_INTENSITY = 248;
constexpr Rgb FULL_INTENSITY[8] = {
    {0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0}, {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

struct Key {
    int step;
    Rgb colour;
};

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "title_art: the palette is wrong: %s\n", what);
    std::exit(1);
}

BYTE Mix(BYTE a, BYTE b, double t) { return static_cast<BYTE>(std::lround(a + (b - a) * t)); }

// Fills `count` entries from `first`, shading straight between consecutive keys; the first key
// is step 0 and the last is step count - 1.
Ramp BuildRamp(std::array<Rgb, 256>& colours, int& first, int count, std::initializer_list<Key> keys) {
    const Key* k = keys.begin();
    if (k->step != 0 || (keys.end() - 1)->step != count - 1) Fail("a ramp's keys do not span it");
    for (int step = 0; step < count; ++step) {
        while (k + 1 != keys.end() && (k + 1)->step < step) ++k;
        const Key& from = *k;
        const Key& to = (k + 1 != keys.end()) ? *(k + 1) : *k;
        double t = (to.step == from.step) ? 0.0 : double(step - from.step) / double(to.step - from.step);
        colours[first + step] = Rgb{Mix(from.colour.r, to.colour.r, t), Mix(from.colour.g, to.colour.g, t),
                                    Mix(from.colour.b, to.colour.b, t)};
    }
    Ramp ramp{first, count};
    first += count;
    return ramp;
}

Ramp BuildGreys(std::array<Rgb, 256>& colours, int& first, std::initializer_list<int> levels) {
    Ramp ramp{first, static_cast<int>(levels.size())};
    for (int level : levels) {
        BYTE v = static_cast<BYTE>(level);
        colours[first++] = Rgb{v, v, v};
    }
    return ramp;
}

void Check(const TitlePalette& p) {
    const auto& statics = platform::gdi::StaticColours();
    for (int i = 0; i < STATIC_LOW_COUNT; ++i) {
        if (p.colours[i] != statics[i]) Fail("a low static entry differs from the display's");
    }
    for (int i = FIRST_HIGH_STATIC; i < FIRST_FULL_INTENSITY; ++i) {
        if (p.colours[i] != statics[STATIC_LOW_COUNT + i - FIRST_HIGH_STATIC]) Fail("a high static entry differs");
    }
    for (int i = STATIC_LOW_COUNT; i < FIRST_HIGH_STATIC; ++i) {
        for (int s = 0; s < STATIC_COLOUR_COUNT; ++s) {
            if (p.colours[i] == statics[s]) Fail("a title entry repeats a static colour");
        }
        for (int j = STATIC_LOW_COUNT; j < i; ++j) {
            if (p.colours[i] == p.colours[j]) Fail("two title entries are the same colour");
        }
    }
    for (Rgb needed : {PANEL_GREY, CAPTION_UP, CAPTION_DOWN, RED_CAPTION_UP, RED_CAPTION_DOWN}) {
        if (p.Exact(needed) < 0) Fail("a colour the resources name has no entry");
    }
}

TitlePalette Build() {
    TitlePalette p;
    const auto& statics = platform::gdi::StaticColours();
    for (int i = 0; i < STATIC_LOW_COUNT; ++i) p.colours[i] = statics[i];
    // The display keeps cream and the light grey in slots 246 and 247; the title's last eight
    // are the full-intensity colours (its black stands where the display keeps dark grey).
    p.colours[FIRST_HIGH_STATIC] = statics[STATIC_LOW_COUNT];
    p.colours[FIRST_HIGH_STATIC + 1] = statics[STATIC_LOW_COUNT + 1];
    for (int i = 0; i < 8; ++i) p.colours[FIRST_FULL_INTENSITY + i] = FULL_INTENSITY[i];

    int next = STATIC_LOW_COUNT;
    auto& c = p.colours;
    p.grey = BuildGreys(c, next, {8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 94, 101, 108,
                                  116, 124, 134, 144, 154, 166, 176, 186, 198, 208, 218, 227, 240, 251});
    p.slate = BuildRamp(c, next, 28, {{0, {12, 16, 28}}, {8, {40, 50, 74}}, {16, {86, 102, 134}},
                                      {23, {148, 164, 194}}, {27, {210, 220, 238}}});
    p.night = BuildRamp(c, next, 32, {{0, {2, 4, 16}}, {10, {10, 16, 50}}, {22, {28, 44, 102}}, {31, {62, 88, 156}}});
    p.dusk = BuildRamp(c, next, 16, {{0, {70, 72, 142}}, {6, {124, 88, 150}}, {11, {198, 118, 134}}, {15, {248, 176, 122}}});
    p.vellum = BuildRamp(c, next, 32, {{0, {46, 26, 10}}, {8, {104, 66, 32}}, {16, {172, 130, 78}},
                                       {24, {226, 202, 152}}, {31, {252, 244, 218}}});
    p.gold = BuildRamp(c, next, 24, {{0, {70, 44, 8}}, {8, {160, 110, 24}}, {15, {226, 178, 58}},
                                     {20, {255, 230, 140}}, {23, {255, 250, 222}}});
    p.red = BuildRamp(c, next, 20, {{0, {26, 4, 4}}, {5, {90, 14, 10}}, {9, {150, 34, 24}}, {12, RED_CAPTION_DOWN},
                                    {15, {238, 62, 40}}, {18, {255, 160, 128}}, {19, {255, 222, 204}}});
    p.green = BuildRamp(c, next, 28, {{0, {4, 14, 8}}, {8, {14, 38, 20}}, {16, {32, 70, 40}},
                                      {22, {64, 106, 60}}, {27, {116, 156, 94}}});
    p.violet = BuildRamp(c, next, 16, {{0, {16, 10, 30}}, {6, {50, 34, 82}}, {11, {108, 84, 150}}, {15, {182, 162, 212}}});
    p.water = BuildRamp(c, next, 12, {{0, {6, 28, 40}}, {6, {30, 90, 112}}, {11, {130, 196, 208}}});
    if (next != FIRST_HIGH_STATIC) Fail("the ramps do not fill entries 10 to 245");
    Check(p);
    return p;
}

}  // namespace

std::uint8_t Ramp::At(double t) const {
    t = std::clamp(t, 0.0, 1.0);
    return Step(static_cast<int>(std::lround(t * (count - 1))));
}

std::uint8_t Ramp::Dithered(double t, int x, int y) const {
    static constexpr int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const double position = std::clamp(t, 0.0, 1.0) * (count - 1);
    const int below = static_cast<int>(std::floor(position));
    const double threshold = (BAYER[y & 3][x & 3] + 0.5) / 16.0;
    return Step(position - below > threshold ? below + 1 : below);
}

std::uint8_t Ramp::Step(int step) const { return static_cast<std::uint8_t>(first + std::clamp(step, 0, count - 1)); }

int TitlePalette::Exact(Rgb colour) const {
    for (int i = 0; i < 256; ++i) {
        if (colours[i] == colour) return i;
    }
    return -1;
}

std::uint8_t TitlePalette::Nearest(Rgb colour) const {
    std::span<const Rgb> own(colours.data() + STATIC_LOW_COUNT, colours.size() - STATIC_LOW_COUNT);
    return static_cast<std::uint8_t>(STATIC_LOW_COUNT + platform::gdi::NearestIndex(own, colour));
}

const TitlePalette& Palette() {
    static const TitlePalette palette = Build();
    return palette;
}

const FourBitSet& FourBitColours() {
    static const FourBitSet set = [] {
        const TitlePalette& p = Palette();
        return FourBitSet{
            static_cast<std::uint8_t>(FIRST_FULL_INTENSITY),  // black
            static_cast<std::uint8_t>(p.Exact(PANEL_GREY)),
            p.slate.Step(1), p.slate.Step(6), p.slate.Step(11), p.slate.Step(15), p.slate.Step(19), p.slate.Step(24),
            static_cast<std::uint8_t>(p.Exact(CAPTION_DOWN)), static_cast<std::uint8_t>(p.Exact(CAPTION_UP)),
            p.gold.Step(12), p.gold.Step(20),
            p.night.Step(3), p.night.Step(12), p.night.Step(22),
            p.vellum.Step(29),
        };
    }();
    return set;
}

}  // namespace title_art
