// libavcodec_video.h: pictures encoded by one of libavcodec's video encoders into the frames of an
// AVI video stream, for the codecs whose encoders are FFmpeg's (Microsoft Video 1 at 16 bits from
// RGB555, Cinepak from RGB24): the test pictures, or frames a caller painted in the codec's input
// form. A key frame starts every second at least (Cinepak's encoder makes exactly one a second).
#pragma once

extern "C" {
#include <libavutil/pixfmt.h>
}

#include <optional>
#include <vector>

#include "tools/videos/av_encoding.h"
#include "tools/videos/encoded_frame.h"
#include "tools/videos/test_picture.h"

namespace videos {

struct LibavcodecVideoCodec {
    const char* encoderName;
    AVPixelFormat input;
    std::vector<EncoderOption> options;  // the encoder's own
};

// Nothing when the encoder is missing, refuses the pictures, or does not give one packet a picture.
std::optional<std::vector<EncodedFrame>> EncodeWithLibavcodec(const LibavcodecVideoCodec& codec,
                                                              const std::vector<Picture>& pictures, int framesPerSecond);

// The same for frames already in codec.input, each `width` x `height` and stamped with its number;
// nothing also when a frame is missing.
std::optional<std::vector<EncodedFrame>> EncodeFramesWithLibavcodec(const LibavcodecVideoCodec& codec, int width,
                                                                    int height, const std::vector<FramePtr>& frames,
                                                                    int framesPerSecond);

}  // namespace videos
