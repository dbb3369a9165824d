// encoded_frame.h: one video frame as a codec wrote it, and whether it stands on its own (a key
// frame) or builds on the frames before it.
#pragma once

#include <cstdint>
#include <vector>

namespace videos {

struct EncodedFrame {
    std::vector<std::uint8_t> bytes;
    bool key = true;
};

}  // namespace videos
