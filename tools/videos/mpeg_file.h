// mpeg_file.h: an MPEG-1 system stream (libavformat's "mpeg" muxer) of MPEG-1 video
// (libavcodec's mpeg1video at a constant 600 kbit/s, no B-frames, an I-frame every second at
// least) and MPEG-1 layer II mono sound (mp2, 96 kbit/s), both encoded here from the test pictures
// and the tone. The sound's last frame is filled up with silence, so it runs up to one layer II
// frame (1152 samples) past the tone.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/videos/test_picture.h"

namespace videos {

struct MpegContent {
    std::vector<Picture> pictures;
    int framesPerSecond = 25;
    std::vector<std::int16_t> sound;  // mono
    int samplesPerSecond = 44100;
};

// Nothing when an encoder or the muxer is missing or refuses the content.
std::optional<std::vector<std::uint8_t>> WriteMpeg1(const MpegContent& content);

}  // namespace videos
