// player_icon.cpp: every place and size is a fraction of the icon's side; the faint stars are
// fewer on a small icon, where they would only blur.
#include "tools/player_icon/player_icon.h"

#include <algorithm>
#include <cmath>

#include "tools/demo_pictures/scatter.h"
#include "tools/demo_pictures/sky_brushes.h"

namespace player_icon {

namespace {

using demo_pictures::Colour;
using demo_pictures::Painting;

constexpr Colour SKY_TOP{6, 8, 34};
constexpr Colour SKY_HORIZON{44, 64, 128};
constexpr Colour MOON{250, 238, 196};
constexpr Colour MOON_GLOW{30, 34, 60};
constexpr Colour STAR{230, 236, 255};
constexpr Colour STAR_GOLD{255, 222, 150};
constexpr Colour HILLS{8, 10, 22};
constexpr Colour HILL_RIM{26, 34, 70};

// A crescent: the moon's disc less a disc moved towards the lower left, its edges anti-aliased.
void PaintCrescent(Painting& p, double cx, double cy, double radius) {
    const double shadowX = cx - 0.42 * radius, shadowY = cy + 0.18 * radius;
    for (int y = 0; y < p.Height(); ++y) {
        for (int x = 0; x < p.Width(); ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double lit = std::clamp(radius - std::hypot(px - cx, py - cy) + 0.5, 0.0, 1.0);
            const double shadow = std::clamp(radius * 0.92 - std::hypot(px - shadowX, py - shadowY) + 0.5, 0.0, 1.0);
            const double glow = std::exp(-std::max(0.0, std::hypot(px - cx, py - cy) - radius) / (radius * 0.8));
            p.Add(x, y, MOON_GLOW * glow);
            if (lit * (1 - shadow) > 0) p.Blend(x, y, MOON, lit * (1 - shadow));
        }
    }
}

void PaintFaintStars(Painting& p) {
    const double size = p.Width();
    demo_pictures::Scatter s{0x1C0Bu};
    const int count = size < 64 ? 6 : 40;
    for (int i = 0; i < count; ++i) {
        const double x = s.Between(0.04, 0.96) * size, y = s.Between(0.04, 0.62) * size;
        const Colour light = s.Unit() < 0.3 ? STAR_GOLD : STAR;
        demo_pictures::AddStar(p, x, y, std::max(0.5, size / 300), light * (0.5 + 0.7 * s.Unit()));
    }
}

}  // namespace

Painting PaintIcon(int size) {
    const double side = size;
    Painting p(size, size, SKY_TOP);
    demo_pictures::PaintSkyGradient(p, {{0, SKY_TOP}, {0.78 * side, SKY_HORIZON}});
    PaintFaintStars(p);
    PaintCrescent(p, 0.70 * side, 0.27 * side, 0.15 * side);
    const double starX = 0.30 * side, starY = 0.36 * side;
    demo_pictures::AddStar(p, starX, starY, 0.035 * side, STAR * 1.6);
    demo_pictures::AddCrossRays(p, starX, starY, 0.22 * side, STAR * 0.9);
    demo_pictures::PaintHills(
        p, [side](double x) { return side * (0.76 - 0.05 * std::sin(x / side * 5.1 + 0.6) - 0.03 * std::sin(x / side * 11.3)); },
        HILLS, HILL_RIM);
    return p;
}

}  // namespace player_icon
