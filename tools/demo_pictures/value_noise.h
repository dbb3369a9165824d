// value_noise.h: smooth fixed-seed noise for clouds of gas, dust and the moon's seas: random
// values on the integer lattice, blended with a quintic curve, and sums of octaves of it.
// Pure functions: the same arguments always give the same value.
#pragma once

#include <cstdint>

namespace demo_pictures {

// In [0, 1], varying over about one unit of x and y.
double ValueNoise(double x, double y, std::uint32_t seed);

// Octaves of ValueNoise, each twice as fine and half as strong as the one before, each turned
// a little against the last so the lattice does not show. In [0, 1], mostly near 0.5.
double FractalNoise(double x, double y, int octaves, std::uint32_t seed);

}  // namespace demo_pictures
