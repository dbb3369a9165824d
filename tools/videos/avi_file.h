// avi_file.h: a RIFF AVI file of one video stream and at most one PCM sound stream:
//   RIFF 'AVI ' { LIST 'hdrl' { avih, LIST 'strl' { strh, strf } a stream },
//                 LIST 'movi' { '00db' or '00dc' a frame, each followed by its '01wb' sound },
//                 idx1 }
// The video's strf is a BITMAPINFOHEADER, followed at 8 bits a pixel by the video's colour table
// (RGBQUADs, biClrUsed their number); the sound's is a PCM WAVEFORMATEX. The sound is cut into as
// many chunks as there are frames, chunk i holding the samples of frame i's time. The index gives
// each chunk's offset from the 'movi' list type and flags key frames (and every sound chunk)
// AVIIF_KEYFRAME.
// Elsewhere: the frames (dib_pixels.h, rle8_encoder.h, video1_encoder.h, libavcodec_video.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/videos/encoded_frame.h"
#include "tools/videos/pcm_tone.h"
#include "tools/videos/test_picture.h"

namespace videos {

constexpr std::uint32_t FourCc(std::string_view code) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(code[3])) << 24;
}

constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_RLE8 = 1;

struct AviVideo {
    std::string_view handler;  // strh's fccHandler, four characters
    std::uint32_t compression = BI_RGB;  // strf's biCompression: BI_RGB, BI_RLE8 or a FourCc
    int width = 0;
    int height = 0;
    int bitsPerPixel = 8;
    std::vector<Rgb> colours;  // the colour table at 8 bits a pixel, at most 256 entries
    int framesPerSecond = 15;
    std::vector<EncodedFrame> frames;
};

struct AviSound {
    PcmFormat format;
    std::vector<std::uint8_t> samples;  // whole blocks of format
};

// Nothing when there are no frames, the handler is not four characters, the colour table is
// empty or too long at 8 bits a pixel, or the sound does not hold whole blocks.
std::optional<std::vector<std::uint8_t>> WriteAvi(const AviVideo& video, const std::optional<AviSound>& sound);

}  // namespace videos
