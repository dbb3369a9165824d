// av_frames.h: the test pictures, pixels painted elsewhere, and the tone as the frames libavcodec's
// encoders take.
// Elsewhere: what they are (test_picture.h, pcm_tone.h); the encoding (av_encoding.h).
#pragma once

#include <cstdint>
#include <vector>

#include "tools/videos/av_handles.h"
#include "tools/videos/test_picture.h"

namespace videos {

// The picture as a frame of `format` (AV_PIX_FMT_RGB24, AV_PIX_FMT_RGB555LE, or AV_PIX_FMT_YUV420P
// by way of swscale) stamped `pts`; nothing when the picture is not whole, for another format, or
// when FFmpeg has no memory.
FramePtr PictureFrame(const Picture& picture, AVPixelFormat format, std::int64_t pts);

// Pixels of three bytes each (red, green, blue), top row first, as an AV_PIX_FMT_RGB24 frame
// stamped `pts`; nothing when there are not width * height of them or FFmpeg has no memory.
FramePtr Rgb24Frame(int width, int height, const std::vector<std::uint8_t>& rgb, std::int64_t pts);

// Mono 16-bit samples as frames of `samplesPerFrame` each, stamped with their first sample's
// number; the last one is filled up with silence.
std::vector<FramePtr> SoundFrames(const std::vector<std::int16_t>& samples, int samplesPerFrame, int samplesPerSecond);

}  // namespace videos
