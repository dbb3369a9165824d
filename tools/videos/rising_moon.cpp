// rising_moon.cpp: the face is worked out on the unit disc (x to the east limb on the right, y to
// the south), so it moves with the moon however far between pixels its centre falls. Each sea is
// a soft oval, its shore roughened by noise.
#include "tools/videos/rising_moon.h"

#include <algorithm>
#include <cmath>

#include "tools/demo_pictures/smoothstep.h"
#include "tools/demo_pictures/value_noise.h"

namespace videos {

using demo_pictures::Colour;
using demo_pictures::FractalNoise;
using demo_pictures::Mix;
using demo_pictures::Painting;
using demo_pictures::Smoothstep;
namespace {

constexpr Colour HIGHLAND_HIGH{240, 238, 228};
constexpr Colour HIGHLAND_LOW{255, 212, 150};
constexpr Colour SEA_HIGH{150, 150, 154};
constexpr Colour SEA_LOW{190, 142, 96};
constexpr Colour HALO_HIGH{30, 34, 60};
constexpr Colour HALO_LOW{52, 38, 50};
constexpr double HALO_REACH = 16;  // pixels over which the halo falls by e

struct Sea {
    double x, y, rx, ry;
};

// Imbrium, Serenitatis, Tranquillitatis, Crisium, Fecunditatis, Nectaris, Procellarum, Nubium.
constexpr Sea SEAS[] = {
    {-0.30, -0.40, 0.32, 0.26}, {0.18, -0.36, 0.18, 0.17}, {0.34, -0.07, 0.22, 0.18}, {0.67, -0.28, 0.12, 0.10},
    {0.56, 0.16, 0.12, 0.17},   {0.35, 0.29, 0.10, 0.10},  {-0.58, 0.02, 0.26, 0.46}, {-0.16, 0.36, 0.20, 0.14},
};

// 0 in the highlands, up to 1 in the darkest of a sea.
double SeaAt(double u, double v) {
    double clear = 1;
    for (const Sea& s : SEAS) {
        const double du = (u - s.x) / s.rx, dv = (v - s.y) / s.ry;
        clear *= 1.0 - std::exp(-std::pow(du * du + dv * dv, 1.6));
    }
    const double shore = 0.2 * (FractalNoise(u * 5 + 4, v * 5 + 2, 3, 91) - 0.5);
    return Smoothstep(0.2, 0.8, 1.0 - clear + shore);
}

Colour FaceAt(double u, double v, double warmth) {
    const double sea = SeaAt(u, v);
    const double mottle = 0.08 * (FractalNoise(u * 8, v * 8, 3, 92) - 0.5);
    const double limb = 0.80 + 0.20 * std::sqrt(std::max(0.0, 1 - u * u - v * v));
    const Colour highland = Mix(HIGHLAND_HIGH, HIGHLAND_LOW, warmth);
    const Colour seaColour = Mix(SEA_HIGH, SEA_LOW, warmth);
    return Mix(highland, seaColour, std::clamp(0.6 * sea + mottle, 0.0, 1.0)) * limb;
}

// Every pixel whose centre lies within `reach` of the moon's centre.
template <typename Visit>
void ForPixelsNear(const Painting& painting, const MoonPlace& moon, double reach, Visit visit) {
    const int top = std::max(0, static_cast<int>(std::floor(moon.y - reach)));
    const int bottom = std::min(painting.Height() - 1, static_cast<int>(std::ceil(moon.y + reach)));
    const int left = std::max(0, static_cast<int>(std::floor(moon.x - reach)));
    const int right = std::min(painting.Width() - 1, static_cast<int>(std::ceil(moon.x + reach)));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const double d = std::hypot(x + 0.5 - moon.x, y + 0.5 - moon.y);
            if (d <= reach) visit(x, y, d);
        }
    }
}

}  // namespace

void AddMoonlight(Painting& painting, const MoonPlace& moon) {
    const Colour halo = Mix(HALO_HIGH, HALO_LOW, moon.warmth);
    ForPixelsNear(painting, moon, moon.radius + 4 * HALO_REACH, [&](int x, int y, double d) {
        painting.Add(x, y, halo * std::exp(-std::max(0.0, d - moon.radius) / HALO_REACH));
    });
}

void PaintMoonDisc(Painting& painting, const MoonPlace& moon) {
    ForPixelsNear(painting, moon, moon.radius + 1, [&](int x, int y, double d) {
        const double cover = std::clamp(moon.radius + 0.5 - d, 0.0, 1.0);
        if (cover <= 0) return;
        const double u = (x + 0.5 - moon.x) / moon.radius, v = (y + 0.5 - moon.y) / moon.radius;
        painting.Blend(x, y, FaceAt(u, v, moon.warmth), cover);
    });
}

}  // namespace videos
