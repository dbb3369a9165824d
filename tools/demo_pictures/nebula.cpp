// nebula.cpp: the gas is light added over the dark: a few soft lobes give the nebula its shape
// (a bright heart around the Trapezium, wings sweeping down either side, the small round cloud
// above it), fractal noise in warped coordinates gives it its billows and filaments, and darker
// noise cuts dust lanes through it. The hue moves from teal at the heart through rose to violet
// at the edges. Bright light is eased towards white rather than clipped.
#include "tools/demo_pictures/nebula.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/demo_pictures/colour_table.h"
#include "tools/demo_pictures/ordered_dither.h"
#include "tools/demo_pictures/scatter.h"
#include "tools/demo_pictures/sky_brushes.h"
#include "tools/demo_pictures/smoothstep.h"
#include "tools/demo_pictures/value_noise.h"

namespace demo_pictures {
namespace {

constexpr double HEART_X = 352;
constexpr double HEART_Y = 226;
constexpr double SCALE = 235;  // pixels per unit of the nebula's own coordinates

constexpr Colour ROSE{226, 74, 122};
constexpr Colour VIOLET{112, 62, 196};
constexpr Colour TEAL{64, 176, 172};
constexpr Colour HEART{236, 240, 226};
constexpr Colour CAPTION_GOLD{232, 198, 124};

// A soft elliptical lobe centred at (cx, cy) with radii rx, ry, turned by `angle` radians.
double Lobe(double u, double v, double cx, double cy, double rx, double ry, double angle) {
    const double du = u - cx, dv = v - cy;
    const double a = (du * std::cos(angle) + dv * std::sin(angle)) / rx;
    const double b = (-du * std::sin(angle) + dv * std::cos(angle)) / ry;
    return std::exp(-(a * a + b * b));
}

Colour GasAt(double x, double y) {
    const double u0 = (x - HEART_X) / SCALE;
    const double v0 = (y - HEART_Y) / SCALE;
    const double u = u0 + 0.30 * (FractalNoise(u0 * 2.2, v0 * 2.2, 4, 11) - 0.5);
    const double v = v0 + 0.30 * (FractalNoise(u0 * 2.2 + 7.1, v0 * 2.2 + 3.3, 4, 12) - 0.5);

    const double shape = 1.00 * Lobe(u, v, 0.00, 0.00, 0.16, 0.14, 0.0)      // the heart
                         + 0.70 * Lobe(u, v, -0.42, 0.22, 0.42, 0.16, 0.70)  // the left wing
                         + 0.60 * Lobe(u, v, 0.40, 0.26, 0.40, 0.15, -0.85)  // the right wing
                         + 0.45 * Lobe(u, v, 0.02, 0.30, 0.55, 0.28, 0.0)    // the veil below
                         + 0.35 * Lobe(u, v, -0.05, -0.22, 0.38, 0.20, 0.2)  // the glow above
                         + 0.55 * Lobe(u, v, 0.10, -0.52, 0.09, 0.08, 0.0)   // the small round cloud
                         + 0.14 * Lobe(u, v, -0.05, 0.10, 1.10, 0.80, 0.3);  // the faint glow all round
    const double billows = FractalNoise(u * 3.0, v * 3.0, 6, 21);
    const double ridges = 1.0 - std::abs(2.0 * FractalNoise(u * 4.5 + 2.0, v * 4.5, 5, 22) - 1.0);
    double density = shape * (0.25 + 1.6 * billows * billows + 0.6 * std::pow(ridges, 6));

    // Dust: lanes from noise, and the dark bay that bites into the heart from the right.
    const double dust = Smoothstep(0.52, 0.70, FractalNoise(u * 2.6 + 9.0, v * 2.6 + 4.0, 5, 31));
    const double bay = Lobe(u0, v0, 0.16, -0.10, 0.10, 0.05, -0.6);
    density *= (1.0 - 0.85 * dust) * (1.0 - 0.9 * bay);

    const double r = std::hypot(u, v * 1.1);
    const double hueShift = 0.45 * (FractalNoise(u * 1.5 + 3.0, v * 1.5 + 1.0, 3, 41) - 0.5);
    const double t = std::clamp(r * 1.6 + hueShift, 0.0, 1.4);
    Colour hue = (t < 0.35) ? Mix(TEAL, ROSE, Smoothstep(0.10, 0.35, t))
                            : Mix(ROSE, VIOLET, Smoothstep(0.45, 1.1, t));
    // The glare of the Trapezium, paler than the gas it lights.
    const double glare = Lobe(u, v, 0.0, 0.0, 0.10, 0.09, 0.0) * (0.3 + billows);
    return hue * (density * 1.6) + HEART * (1.3 * glare);
}

// Eases light towards full brightness instead of clipping it, so the heart glows rather than flattens.
double Ease(double level) { return 255.0 * (1.0 - std::exp(-level / 255.0)); }

void PaintGas(Painting& p) {
    for (int y = 0; y < p.Height(); ++y) {
        for (int x = 0; x < p.Width(); ++x) {
            const Colour gas = GasAt(x + 0.5, y + 0.5);
            p.Add(x, y, Colour{Ease(gas.r), Ease(gas.g), Ease(gas.b)});
        }
    }
}

Colour StarColour(Scatter& s) {
    const double k = s.Unit();
    if (k < 0.45) return Colour{200, 214, 255};  // blue-white
    if (k < 0.75) return Colour{255, 250, 240};  // white
    return Colour{255, 214, 140};                // warm gold
}

void PaintStars(Painting& p) {
    Scatter s{0x0A1E42u};
    for (int i = 0; i < 1100; ++i) {
        const double x = s.Between(0, p.Width()), y = s.Between(0, p.Height());
        const double brightness = std::pow(s.Unit(), 3.0);
        AddStar(p, x, y, 0.45 + 0.5 * brightness, StarColour(s) * (0.25 + 0.9 * brightness));
    }
    // The brightest, each with rays.
    const struct {
        double x, y, size;
    } bright[] = {{92, 64, 1.0}, {540, 96, 0.8}, {188, 396, 0.7}, {600, 372, 0.9}, {262, 150, 0.6},
                  {500, 402, 0.6}, {40, 300, 0.7}, {430, 40, 0.5}};
    for (const auto& b : bright) {
        const Colour light = StarColour(s);
        AddStar(p, b.x, b.y, 1.4 * b.size + 0.4, light * 1.4);
        AddCrossRays(p, b.x, b.y, 10 + 12 * b.size, light * 0.55);
    }
    // The Trapezium: four young stars that light the heart.
    const double trapezium[4][2] = {{-5, -4}, {4, -5}, {-3, 5}, {6, 3}};
    for (const auto& t : trapezium) {
        AddStar(p, HEART_X + t[0], HEART_Y + t[1], 1.1, Colour{230, 240, 255} * 1.3);
    }
    AddCrossRays(p, HEART_X - 5, HEART_Y - 4, 9, Colour{200, 220, 255} * 0.5);
}

void PaintCaption(Painting& p, Lettering& lettering) {
    const std::string caption = "The Orion Nebula";
    constexpr int SIZE = 19;
    const int width = lettering.Measure(caption, SIZE);
    lettering.Draw(p, p.Width() - width - 22, p.Height() - 20, caption, SIZE, CAPTION_GOLD);
}

}  // namespace

IndexedPicture PaintNebula(Lettering& lettering) {
    Painting p(NEBULA_WIDTH, NEBULA_HEIGHT, Colour{});
    PaintSkyGradient(p, {{0, Colour{3, 4, 14}}, {NEBULA_HEIGHT, Colour{6, 5, 20}}});
    PaintGas(p);
    PaintStars(p);
    PaintCaption(p, lettering);
    return MapToTable(p, FitColourTable(p, {Rounded(CAPTION_GOLD)}, NEBULA_COLOURS, NEBULA_COLOURS), 10.0);
}

}  // namespace demo_pictures
