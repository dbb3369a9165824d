// moon.cpp: the moon's face is worked out on the unit disc (x to the east limb on the right, y to
// the south, as the moon looks from the north). The seas lie where the real ones do, their shores
// roughened by noise; craters are bright rims, brighter on the west, round darker floors;
// Tycho throws rays across the southern highlands. Only the sky, the stars and black are fixed
// entries: the rest of the table is fitted to the greys of the face.
#include "tools/demo_pictures/moon.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "tools/demo_pictures/colour_table.h"
#include "tools/demo_pictures/ordered_dither.h"
#include "tools/demo_pictures/scatter.h"
#include "tools/demo_pictures/sky_brushes.h"
#include "tools/demo_pictures/smoothstep.h"
#include "tools/demo_pictures/value_noise.h"

namespace demo_pictures {
namespace {

constexpr double CENTRE_X = 240;
constexpr double CENTRE_Y = 180;
constexpr double RADIUS = 140;

constexpr Colour HIGHLAND{236, 232, 220};
constexpr Colour SEA{124, 122, 122};
constexpr Colour SKY_TOP{3, 4, 12};
constexpr Colour SKY_BOTTOM{8, 10, 26};
constexpr Colour MOONLIGHT{34, 38, 66};  // the halo over the sky around the moon
constexpr Colour STAR_GOLD{255, 222, 150};

struct Sea {
    double x, y, rx, ry;
};

constexpr Sea SEAS[] = {
    {-0.30, -0.40, 0.32, 0.26},  // Imbrium
    {0.18, -0.36, 0.18, 0.17},   // Serenitatis
    {0.34, -0.07, 0.22, 0.18},   // Tranquillitatis
    {0.67, -0.28, 0.12, 0.10},   // Crisium
    {0.56, 0.16, 0.12, 0.17},    // Fecunditatis
    {0.35, 0.29, 0.10, 0.10},    // Nectaris
    {-0.60, 0.02, 0.24, 0.46},   // Oceanus Procellarum
    {-0.38, 0.10, 0.20, 0.20},   // its eastern shore, and Insularum
    {-0.16, 0.36, 0.20, 0.14},   // Nubium
    {-0.52, 0.43, 0.10, 0.09},   // Humorum
    {-0.32, -0.66, 0.18, 0.06},  // Frigoris, a curved band in three
    {0.04, -0.75, 0.20, 0.06},
    {0.36, -0.70, 0.15, 0.05},
    {0.03, -0.17, 0.10, 0.07},   // Vaporum
};

struct Crater {
    double x, y, radius;
    double floor;  // how dark the floor is, 0 (as the land around) to 1 (as a sea)
};

constexpr Crater CRATERS[] = {
    {-0.12, 0.68, 0.045, 0.1},   // Tycho
    {-0.27, -0.13, 0.050, 0.2},  // Copernicus
    {-0.56, -0.10, 0.025, 0.1},  // Kepler
    {-0.69, -0.34, 0.020, 0.0},  // Aristarchus
    {-0.10, -0.71, 0.045, 0.9},  // Plato
    {0.50, 0.55, 0.050, 0.3},    // Janssen
    {0.20, 0.52, 0.040, 0.2},
    {-0.40, 0.62, 0.035, 0.2},
    {0.10, 0.80, 0.050, 0.3},
    {0.62, -0.55, 0.035, 0.2},
};

constexpr Crater TYCHO = CRATERS[0];

// The named craters and a sprinkling of small ones, the same every run.
const std::vector<Crater>& AllCraters() {
    static const std::vector<Crater> all = [] {
        std::vector<Crater> craters(std::begin(CRATERS), std::end(CRATERS));
        Scatter s{0xC4A7E2u};
        while (craters.size() < std::size(CRATERS) + 40) {
            const double x = s.Between(-0.95, 0.95), y = s.Between(-0.95, 0.95);
            const double radius = s.Between(0.010, 0.028), floor = s.Between(0.0, 0.3);
            if (std::hypot(x, y) < 0.92) craters.push_back(Crater{x, y, radius, floor});
        }
        return craters;
    }();
    return all;
}

// How much of a sea lies at (u, v): 0 in the highlands, 1 in the darkest of a sea. Each sea is
// a soft oval; shores are roughened by warping the point with noise before measuring.
double SeaAt(double u, double v) {
    const double wu = u + 0.07 * (FractalNoise(u * 4 + 3, v * 4 + 1, 4, 71) - 0.5);
    const double wv = v + 0.07 * (FractalNoise(u * 4 + 8, v * 4 + 6, 4, 73) - 0.5);
    double clear = 1;
    for (const Sea& s : SEAS) {
        const double du = (wu - s.x) / s.rx, dv = (wv - s.y) / s.ry;
        clear *= 1.0 - std::exp(-std::pow(du * du + dv * dv, 1.6));
    }
    const double shore = 0.30 * (FractalNoise(u * 11, v * 11, 4, 74) - 0.5);
    const double sea = Smoothstep(0.25, 0.75, 1.0 - clear + shore);
    return sea * (0.75 + 0.35 * FractalNoise(u * 6 + 2, v * 6 + 9, 4, 75));
}

// Light added or taken by craters: a rim brighter on the side the light comes from, a floor.
double CratersAt(double u, double v, double sea) {
    double change = 0;
    for (const Crater& c : AllCraters()) {
        const double d = std::hypot(u - c.x, v - c.y) / c.radius;
        if (d > 1.5) continue;
        const double rim = std::exp(-std::pow((d - 1.0) / 0.25, 2));
        const double lit = 0.6 - 0.4 * ((u - c.x) / (c.radius * std::max(d, 1e-6)));
        change += 0.20 * rim * lit;
        if (d < 1.0) change -= 0.30 * c.floor * (1 - d * d) + 0.10 * sea * (1 - d);
    }
    return change;
}

// Tycho's rays: bright streaks from the crater, fading with distance. The streaks are noise
// read round a circle, so they close up without a seam.
double RaysAt(double u, double v) {
    const double du = u - TYCHO.x, dv = v - TYCHO.y;
    const double d = std::hypot(du, dv);
    if (d < TYCHO.radius) return 0;
    const double ring = 8.0 + 1.5 * d;
    const double streak = std::pow(ValueNoise(20 + ring * du / d, ring * dv / d, 81), 8);
    return 0.45 * streak * std::exp(-d / 0.8) * Smoothstep(TYCHO.radius, TYCHO.radius * 2.5, d) +
           0.12 * std::exp(-d / 0.12);  // the bright ground round the crater
}

Colour FaceAt(double u, double v) {
    const double sea = SeaAt(u, v);
    double light = 1.0 - 0.5 * sea;
    light += 0.16 * (FractalNoise(u * 12, v * 12, 5, 72) - 0.5);  // the land's mottle
    light += CratersAt(u, v, sea) + RaysAt(u, v) * (1 - 0.5 * sea);
    const double limb = 0.82 + 0.18 * std::sqrt(std::max(0.0, 1 - u * u - v * v));
    return Mix(SEA, HIGHLAND, std::clamp((light - 0.45) / 0.55, 0.0, 1.15)) * limb;
}

void PaintMoonlight(Painting& p) {
    for (int y = 0; y < p.Height(); ++y) {
        for (int x = 0; x < p.Width(); ++x) {
            const double d = std::hypot(x + 0.5 - CENTRE_X, y + 0.5 - CENTRE_Y) - RADIUS;
            if (d > 0) p.Add(x, y, MOONLIGHT * std::exp(-d / 38.0));
        }
    }
}

void PaintStars(Painting& p) {
    Scatter s{0x300Du};
    int placed = 0;
    while (placed < 22) {
        const double x = s.Between(6, p.Width() - 6), y = s.Between(6, p.Height() - 6);
        const double gold = s.Unit();
        if (std::hypot(x - CENTRE_X, y - CENTRE_Y) < RADIUS + 50) continue;  // lost in the moonlight
        const Colour light = gold < 0.4 ? STAR_GOLD : Colour{230, 236, 255};
        AddStar(p, x, y, 0.6, light * (0.8 + 0.8 * s.Unit()));
        ++placed;
    }
}

void PaintFace(Painting& p) {
    for (int y = 0; y < p.Height(); ++y) {
        for (int x = 0; x < p.Width(); ++x) {
            const double u = (x + 0.5 - CENTRE_X) / RADIUS, v = (y + 0.5 - CENTRE_Y) / RADIUS;
            const double cover = std::clamp((1.0 - std::hypot(u, v)) * RADIUS + 0.5, 0.0, 1.0);
            if (cover > 0) p.Blend(x, y, FaceAt(u, v), cover);
        }
    }
}

}  // namespace

IndexedPicture PaintMoon() {
    Painting p(MOON_WIDTH, MOON_HEIGHT, Colour{});
    PaintSkyGradient(p, {{0, SKY_TOP}, {MOON_HEIGHT, SKY_BOTTOM}});
    PaintMoonlight(p);
    PaintStars(p);
    PaintFace(p);
    const std::vector<Rgb> fixed = {Rounded(SKY_TOP), Rounded(SKY_BOTTOM), Rounded(SKY_BOTTOM + MOONLIGHT * 0.5),
                                    Rounded(STAR_GOLD)};
    return MapToTable(p, FitColourTable(p, fixed, MOON_COLOURS, MOON_COLOURS), 16.0);
}

}  // namespace demo_pictures
