// milky_way.cpp: the band is measured in its own frame: `along` runs up its axis from the lower
// left, `across` is the distance from the axis. Its glow is a soft profile, broadest and warmest
// low down where the galaxy's heart rises, broken into star clouds by noise; the dust lanes are a
// dark rift near the axis and patches from noise. Stars crowd into the band: most of them are
// drawn with a spread that follows its profile. The hills go on last, black against the glow.
#include "tools/demo_pictures/milky_way.h"

#include <algorithm>
#include <cmath>

#include "tools/demo_pictures/colour_table.h"
#include "tools/demo_pictures/ordered_dither.h"
#include "tools/demo_pictures/scatter.h"
#include "tools/demo_pictures/sky_brushes.h"
#include "tools/demo_pictures/smoothstep.h"
#include "tools/demo_pictures/value_noise.h"

namespace demo_pictures {
namespace {

// The band's axis: through ORIGIN, along (DIRECTION_X, DIRECTION_Y), a unit vector.
constexpr double ORIGIN_X = 150;
constexpr double ORIGIN_Y = 430;
constexpr double DIRECTION_X = 0.76;
constexpr double DIRECTION_Y = -0.65;

constexpr Colour WARM_CORE{232, 206, 160};
constexpr Colour COOL_EDGE{110, 128, 196};
constexpr Colour STAR_GOLD{255, 216, 140};

struct BandPoint {
    double along, across;
};

BandPoint InBand(double x, double y) {
    const double dx = x - ORIGIN_X, dy = y - ORIGIN_Y;
    return {dx * DIRECTION_X + dy * DIRECTION_Y, -dx * DIRECTION_Y + dy * DIRECTION_X};
}

// The band's half-width at a distance along it: broad low down, narrower high up.
double HalfWidth(double along) { return 100 - 0.07 * along; }

Colour BandGlowAt(double x, double y) {
    const BandPoint b = InBand(x, y);
    const double width = HalfWidth(b.along);
    const double wander = 18 * (FractalNoise(b.along / 160, 0.3, 3, 51) - 0.5);
    const double t = (b.across + wander) / width;
    const double profile = std::exp(-t * t * 1.6);
    const double clouds = FractalNoise(x / 60, y / 60, 6, 52);
    double glow = profile * (0.30 + 1.6 * clouds * clouds) * (1.5 - 0.7 * Smoothstep(0, 700, b.along));

    // The Great Rift and smaller lanes of dust.
    const double riftCentre = 0.12 * width + 14 * (FractalNoise(b.along / 90, 7.7, 3, 53) - 0.5);
    const double rift = std::exp(-std::pow((b.across - riftCentre) / (0.24 * width), 2)) *
                        Smoothstep(-150, 60, b.along) * (0.6 + 0.5 * FractalNoise(x / 40, y / 40, 4, 54));
    const double patches = Smoothstep(0.55, 0.72, FractalNoise(x / 45 + 3, y / 45 + 8, 5, 55));
    glow *= std::clamp(1.0 - 0.85 * rift, 0.0, 1.0) * (1.0 - 0.6 * patches);

    const Colour hue = Mix(WARM_CORE, COOL_EDGE, std::clamp(std::abs(t) * 0.9 + Smoothstep(100, 700, b.along) * 0.4, 0.0, 1.0));
    return hue * (0.75 * glow);
}

void PaintBandGlow(Painting& p) {
    for (int y = 0; y < p.Height(); ++y) {
        for (int x = 0; x < p.Width(); ++x) p.Add(x, y, BandGlowAt(x + 0.5, y + 0.5));
    }
}

Colour StarColour(Scatter& s) {
    const double k = s.Unit();
    if (k < 0.40) return Colour{196, 210, 255};
    if (k < 0.78) return Colour{250, 246, 236};
    return STAR_GOLD;
}

// A star somewhere in the band: along its length, across it as its profile spreads.
void ScatterBandStar(Painting& p, Scatter& s) {
    const double along = s.Between(-200, 820);
    // A sum of uniforms: a near-Gaussian spread across the band.
    const double across = (s.Unit() + s.Unit() + s.Unit() - 1.5) * HalfWidth(along) * 0.9;
    const double x = ORIGIN_X + along * DIRECTION_X - across * DIRECTION_Y;
    const double y = ORIGIN_Y + along * DIRECTION_Y + across * DIRECTION_X;
    const double brightness = std::pow(s.Unit(), 5.0);
    AddStar(p, x, y, 0.42 + 0.4 * brightness, StarColour(s) * (0.10 + 0.8 * brightness));
}

void PaintStars(Painting& p) {
    Scatter s{0x3117CAu};
    for (int i = 0; i < 1100; ++i) {
        const double x = s.Between(0, p.Width()), y = s.Between(0, p.Height());
        const double brightness = std::pow(s.Unit(), 3.0);
        AddStar(p, x, y, 0.45 + 0.45 * brightness, StarColour(s) * (0.22 + 0.9 * brightness));
    }
    for (int i = 0; i < 9000; ++i) ScatterBandStar(p, s);
    // The summer triangle's three, and a few more bright ones, with rays.
    const struct {
        double x, y, size;
    } bright[] = {{446, 92, 1.0}, {560, 206, 0.8}, {300, 238, 0.9}, {96, 120, 0.6}, {604, 46, 0.5}, {210, 52, 0.5}};
    for (const auto& b : bright) {
        const Colour light = StarColour(s);
        AddStar(p, b.x, b.y, 1.3 * b.size + 0.4, light * 1.3);
        AddCrossRays(p, b.x, b.y, 8 + 10 * b.size, light * 0.5);
    }
}

}  // namespace

IndexedPicture PaintMilkyWay() {
    Painting p(MILKY_WAY_WIDTH, MILKY_WAY_HEIGHT, Colour{});
    PaintSkyGradient(p, {{0, Colour{3, 4, 14}}, {250, Colour{8, 9, 28}}, {360, Colour{22, 20, 54}}, {420, Colour{56, 40, 72}}});
    PaintBandGlow(p);
    PaintStars(p);
    PaintHills(p, [](double x) { return 382 - 20 * std::sin(x * 0.010 + 0.8) - 9 * std::sin(x * 0.027 + 2.1); },
               Colour{13, 12, 30}, Colour{22, 18, 38});
    PaintHills(p, [](double x) { return 420 - 26 * std::sin(x * 0.008 + 2.6) - 11 * std::sin(x * 0.023 + 0.4); },
               Colour{4, 8, 9}, Colour{8, 10, 16});
    return MapToTable(p, FitColourTable(p, {Rounded(STAR_GOLD)}, MILKY_WAY_COLOURS, MILKY_WAY_TABLE_SIZE), 10.0);
}

}  // namespace demo_pictures
