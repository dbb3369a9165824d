// pcm_tone.h: the sound of the test videos, a 440 Hz sine at half of full scale, as PCM samples
// in the forms the files carry: 8-bit unsigned or 16-bit signed little-endian, mono or stereo
// (both channels the same), interleaved.
#pragma once

#include <cstdint>
#include <vector>

namespace videos {

struct PcmFormat {
    int channels = 1;
    int samplesPerSecond = 11025;
    int bitsPerSample = 8;  // 8 or 16

    int BlockBytes() const { return channels * bitsPerSample / 8; }
};

// `sampleFrames` blocks of the tone (one sample a channel each), from its first sample.
std::vector<std::uint8_t> ToneBytes(const PcmFormat& format, int sampleFrames);

// The tone as 16-bit samples, one channel, for encoders that take samples rather than bytes.
std::vector<std::int16_t> ToneSamples(int samplesPerSecond, int sampleFrames);

}  // namespace videos
