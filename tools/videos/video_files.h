// video_files.h: the test videos make_videos writes, each by its file name and how it is made.
// All show the test picture (test_picture.h) at 15 frames a second (the MPEG file at 25), with
// the tone (pcm_tone.h) for the whole of their length where they have sound:
//   raw8.avi       160 x 120, 30 frames, uncompressed 8-bit palettised; PCM 8-bit mono 11025 Hz
//   rle8.avi       the same picture as Microsoft RLE 8; PCM 8-bit mono 11025 Hz
//   cram8.avi      Microsoft Video 1, 8-bit palettised; PCM 16-bit stereo 22050 Hz
//   cram16.avi     Microsoft Video 1, 16-bit (libavcodec's encoder); no sound
//   cinepak.avi    Cinepak (libavcodec's encoder); PCM 8-bit mono 11025 Hz
//   rgb24.avi      uncompressed 24-bit; no sound
//   rgb16.avi      uncompressed 16-bit RGB555; no sound
//   mpeg1.mpg      MPEG-1 system stream, 50 frames at 25 a second, MPEG-1 video and layer II
//                  sound, 44100 Hz mono
//   long.avi       320 x 240, 300 frames, uncompressed 8-bit palettised, busy picture; no sound
//   cinepak320.avi 320 x 240, 150 frames, Cinepak, busy picture; no sound
//   cram16_320.avi 320 x 240, 150 frames, Microsoft Video 1 16-bit, busy picture; no sound
// Every frame of the uncompressed, RLE 8 and 8-bit Video 1 files is a key frame.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace videos {

struct VideoFile {
    const char* name;
    std::function<std::optional<std::vector<std::uint8_t>>()> make;  // nothing when it cannot be made
};

const std::vector<VideoFile>& VideoFiles();

}  // namespace videos
