// check_options.h: what `korivan-player check` compares a run with, and how strictly. Both
// tolerances are off (0) unless given: by default one channel of one pixel one step apart is a
// difference, and so is any change in any field of any event.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace player {

constexpr int MAX_CHANNEL_TOLERANCE = 255;

struct CheckOptions {
    std::filesystem::path expect;            // the output folder of an earlier run
    int channelTolerance = 0;                // a pixel is changed when a channel moved by more than this
    std::uint64_t pixelTolerance = 0;        // a screenshot matches with at most this many changed pixels
    std::vector<std::string> ignoredFields;  // event fields left out of the comparison, by name
};

}  // namespace player
