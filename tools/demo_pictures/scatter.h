// scatter.h: a small linear congruential generator, so the stars fall in the same places on
// every run: each picture seeds its own.
#pragma once

#include <cstdint>

namespace demo_pictures {

struct Scatter {
    std::uint32_t state;

    std::uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;  // the low bits of an LCG repeat quickly
    }
    // Uniform in [0, 1).
    double Unit() { return Next() / 16777216.0; }
    double Between(double low, double high) { return low + (high - low) * Unit(); }
};

}  // namespace demo_pictures
