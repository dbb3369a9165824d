// value_noise.cpp: the lattice value is an integer hash of the point and the seed, so the noise
// needs no table and no generator state.
#include "tools/demo_pictures/value_noise.h"

#include <cmath>

namespace demo_pictures {
namespace {

double LatticeValue(std::int64_t x, std::int64_t y, std::uint32_t seed) {
    std::uint32_t h = seed;
    h ^= static_cast<std::uint32_t>(x) * 0x8DA6B343u;
    h ^= static_cast<std::uint32_t>(y) * 0xD8163841u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return (h & 0xFFFFFFu) / 16777215.0;
}

double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

double ValueNoise(double x, double y, std::uint32_t seed) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const double u = Fade(x - fx);
    const double v = Fade(y - fy);
    const double top = LatticeValue(ix, iy, seed) + (LatticeValue(ix + 1, iy, seed) - LatticeValue(ix, iy, seed)) * u;
    const double bottom =
        LatticeValue(ix, iy + 1, seed) + (LatticeValue(ix + 1, iy + 1, seed) - LatticeValue(ix, iy + 1, seed)) * u;
    return top + (bottom - top) * v;
}

double FractalNoise(double x, double y, int octaves, std::uint32_t seed) {
    // About 37 degrees a turn, and a shift so octaves do not share the origin.
    constexpr double COS = 0.8, SIN = 0.6;
    double sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * ValueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u);
        total += weight;
        weight *= 0.5;
        const double turnedX = (COS * x - SIN * y) * 2 + 17.3;
        y = (SIN * x + COS * y) * 2 + 5.1;
        x = turnedX;
    }
    return sum / total;
}

}  // namespace demo_pictures
