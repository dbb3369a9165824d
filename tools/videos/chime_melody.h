// chime_melody.h: the sound of the demo title's video, a gentle chime melody of soft sine tones,
// each with a quick attack and a slow decay, as the title's own sounds are: a rising figure while
// the moon comes up, a quick sparkle of high notes as the shooting star crosses (3.4 s), and a
// chord spread out as the title appears (7 s), dying away by the end. 8-bit unsigned mono PCM.
// Elsewhere: the pictures it goes with (night_animation.h).
#pragma once

#include <cstdint>
#include <vector>

namespace videos {

// `seconds` of the melody at `samplesPerSecond`, one byte a sample (128 is silence); notes that
// would ring on past the end are cut short with a quick fade.
std::vector<std::uint8_t> ChimeMelodyBytes(int samplesPerSecond, double seconds);

}  // namespace videos
