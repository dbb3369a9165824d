// chime_melody.cpp: every sample is the sum of the notes sounding at its moment, each computed
// from the sample's own index, so the bytes are the same on every run.
#include "tools/videos/chime_melody.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace videos {
namespace {

struct Note {
    double start;     // seconds
    double hertz;
    double length;    // seconds over which it decays
    double loudness;  // of full scale
};

// C major pentatonic, soft and spaced out.
constexpr Note MELODY[] = {
    {0.10, 523.25, 1.6, 0.45},  // C5, E5, G5, E5, A5: the moon rising
    {0.85, 659.26, 1.4, 0.42},
    {1.60, 783.99, 1.6, 0.42},
    {2.40, 659.26, 1.2, 0.38},
    {2.90, 880.00, 1.4, 0.34},
    {3.45, 1318.51, 0.6, 0.26},  // E6, G6, A6, C7: the shooting star
    {3.57, 1567.98, 0.6, 0.24},
    {3.69, 1760.00, 0.7, 0.22},
    {3.81, 2093.00, 0.9, 0.20},
    {4.80, 587.33, 1.3, 0.38},  // D5, E5, G5: waiting
    {5.50, 659.26, 1.3, 0.38},
    {6.20, 783.99, 1.0, 0.34},
    {7.00, 261.63, 1.2, 0.32},  // C4, G4, C5, E5, G5: the title
    {7.07, 392.00, 1.1, 0.28},
    {7.14, 523.25, 1.0, 0.26},
    {7.21, 659.26, 0.9, 0.24},
    {7.28, 783.99, 0.8, 0.22},
};

constexpr double ATTACK = 0.01;  // seconds
constexpr double END_FADE = 0.08;  // seconds before the end over which everything falls silent

double NoteAt(const Note& note, double t) {
    if (t < 0) return 0;
    const double envelope = std::min(1.0, t / ATTACK) * std::exp(-3.0 * t / note.length);
    const double phase = 2 * std::numbers::pi * note.hertz * t;
    // A touch of the octave above gives it a bell's edge.
    return note.loudness * envelope * (std::sin(phase) + 0.3 * std::sin(2 * phase)) / 1.3;
}

}  // namespace

std::vector<std::uint8_t> ChimeMelodyBytes(int samplesPerSecond, double seconds) {
    const auto count = static_cast<long>(std::lround(seconds * samplesPerSecond));
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(std::max(0L, count)));
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / samplesPerSecond;
        double value = 0;
        for (const Note& note : MELODY) value += NoteAt(note, t - note.start);
        value *= std::clamp((seconds - t) / END_FADE, 0.0, 1.0);
        bytes.push_back(static_cast<std::uint8_t>(128 + std::lround(127.0 * std::clamp(value, -1.0, 1.0))));
    }
    return bytes;
}

}  // namespace videos
