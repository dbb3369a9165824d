// pcm_tone.cpp: each sample is computed from its own index, so the tone has no drift and every
// run gives the same bytes.
#include "tools/videos/pcm_tone.h"

#include <cmath>
#include <numbers>

namespace videos {
namespace {

constexpr double FREQUENCY = 440.0;
constexpr double AMPLITUDE = 0.5;

// The product is formed in double from the left, so a large sample index cannot overflow an int.
// Sample 0 is 0, and at 11025 samples a second a cycle takes about 25 samples.
double ToneAt(int sample, int samplesPerSecond) {
    return AMPLITUDE * std::sin(2.0 * std::numbers::pi * FREQUENCY * sample / samplesPerSecond);
}

}  // namespace

std::vector<std::int16_t> ToneSamples(int samplesPerSecond, int sampleFrames) {
    std::vector<std::int16_t> samples;
    samples.reserve(static_cast<std::size_t>(sampleFrames));
    for (int i = 0; i < sampleFrames; ++i)
        samples.push_back(static_cast<std::int16_t>(std::lround(32767.0 * ToneAt(i, samplesPerSecond))));
    return samples;
}

std::vector<std::uint8_t> ToneBytes(const PcmFormat& format, int sampleFrames) {
    std::vector<std::uint8_t> bytes;
    // The count must not be negative: cast to size_t it would ask for an enormous reserve.
    bytes.reserve(static_cast<std::size_t>(sampleFrames * format.BlockBytes()));
    for (int i = 0; i < sampleFrames; ++i) {
        const double value = ToneAt(i, format.samplesPerSecond);
        for (int channel = 0; channel < format.channels; ++channel) {
            // Any depth other than 8 is written as two bytes a sample.
            if (format.bitsPerSample == 8) {
                // Unsigned samples rest at 128, so the tone stays within 64 to 192.
                bytes.push_back(static_cast<std::uint8_t>(128 + std::lround(127.0 * value)));
            } else {
                // The cast wraps negative values into two's complement: -2 becomes 0xFFFE, written
                // as FE, then FF.
                const auto sample = static_cast<std::uint16_t>(std::lround(32767.0 * value));
                bytes.push_back(static_cast<std::uint8_t>(sample & 0xFF));
                bytes.push_back(static_cast<std::uint8_t>(sample >> 8));
            }
        }
    }
    return bytes;
}

}  // namespace videos
