// comet.cpp: the tails are measured in the comet's own frame: `along` runs from the head up the
// tail's axis, `aside` is the distance from that axis. The dust tail bends away from the axis as
// it goes (its centre line is a parabola) and widens and fades; the ion tail stays nearly
// straight, narrow and blue. Fine streaks run along both. The coma is a soft glow round a bright
// nucleus. Stars thin out towards the glow of the horizon, where the sky is too bright for them.
#include "tools/demo_pictures/comet.h"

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

constexpr double HEAD_X = 392;
constexpr double HEAD_Y = 248;
// The tail's axis, a unit vector pointing up and to the left, away from the sun below the hills.
constexpr double AXIS_X = -0.80;
constexpr double AXIS_Y = -0.60;
constexpr double TAIL_LENGTH = 520;

constexpr Colour DUST_WHITE{240, 236, 226};
constexpr Colour ION_BLUE{130, 190, 255};
constexpr Colour COMA{226, 240, 255};

struct TailPoint {
    double along, aside;
};

TailPoint InTail(double x, double y) {
    const double dx = x - HEAD_X, dy = y - HEAD_Y;
    return {dx * AXIS_X + dy * AXIS_Y, -dx * AXIS_Y + dy * AXIS_X};
}

Colour TailAt(double x, double y) {
    const TailPoint t = InTail(x, y);
    if (t.along < -40) return Colour{};
    const double s = std::max(t.along, 0.0) / TAIL_LENGTH;
    const double fade = std::exp(-s * 3.0) * Smoothstep(-6, 14, t.along);

    const double dustWidth = 5 + 70 * s;
    const double dustOffset = -150 * s * s;  // bending towards the top of the picture
    const double d = (t.aside - dustOffset) / dustWidth;
    const double streaks = 0.75 + 0.35 * ValueNoise(d * 2.5 + 30, s * 2.0, 61);
    const double dust = std::exp(-d * d) * fade * streaks;

    const double ionWidth = 2.5 + 14 * s;
    const double i = (t.aside - 12 * s) / ionWidth;
    const double rays = 0.7 + 0.5 * ValueNoise(i * 3.0 + 50, s * 4.0, 62);
    const double ion = std::exp(-i * i) * std::exp(-s * 1.6) * Smoothstep(-4, 20, t.along) * rays;

    return DUST_WHITE * (0.95 * dust) + ION_BLUE * (0.65 * ion);
}

void PaintTails(Painting& p) {
    for (int y = 0; y < p.Height(); ++y) {
        for (int x = 0; x < p.Width(); ++x) p.Add(x, y, TailAt(x + 0.5, y + 0.5));
    }
}

void PaintStars(Painting& p, double horizon) {
    Scatter s{0xC0E7u};
    for (int i = 0; i < 420; ++i) {
        const double x = s.Between(0, p.Width()), y = s.Between(0, horizon);
        const double brightness = std::pow(s.Unit(), 3.0);
        const double visible = 1.0 - Smoothstep(0.35, 0.85, y / horizon);
        const Colour light = s.Unit() < 0.3 ? Colour{255, 220, 150} : Colour{236, 240, 255};
        AddStar(p, x, y, 0.5 + 0.4 * brightness, light * ((0.3 + 0.9 * brightness) * visible));
    }
}

}  // namespace

IndexedPicture PaintComet() {
    constexpr double HORIZON = 372;
    Painting p(COMET_WIDTH, COMET_HEIGHT, Colour{});
    PaintSkyGradient(p, {{0, Colour{10, 10, 36}},
                         {150, Colour{36, 28, 84}},
                         {260, Colour{84, 54, 116}},
                         {320, Colour{156, 84, 116}},
                         {352, Colour{220, 128, 100}},
                         {HORIZON + 10, Colour{250, 180, 110}}});
    PaintStars(p, HORIZON);
    PaintTails(p);
    AddStar(p, HEAD_X, HEAD_Y, 7, COMA * 0.45);
    AddStar(p, HEAD_X, HEAD_Y, 2.2, COMA * 1.2);
    PaintHills(p, [](double x) { return 360 - 14 * std::sin(x * 0.012 + 1.1) - 7 * std::sin(x * 0.031 + 0.3); },
               Colour{46, 26, 52}, Colour{24, 12, 10});
    PaintHills(p, [](double x) { return 392 - 20 * std::sin(x * 0.009 + 3.0) - 8 * std::sin(x * 0.027 + 1.7); },
               Colour{14, 8, 20}, Colour{10, 6, 6});
    return MapToTable(p, FitColourTable(p, {}, COMET_COLOURS, COMET_COLOURS), 14.0);
}

}  // namespace demo_pictures
