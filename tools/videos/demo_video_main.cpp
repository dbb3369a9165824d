// demo_video_main.cpp: make_demo_video, the writer of the demo title's own video.
//   make_demo_video OUT_FILE
// writes "A Night over StarVALE" (night_animation.h) with its chime melody (chime_melody.h) as an
// AVI file of Cinepak video (libavcodec's encoder, one thread, bit-exact) and PCM 8-bit mono
// sound at 11025 Hz. The title is lettered in the font the build found (DejaVu Serif); the same
// font gives the same file, byte for byte. The file kept in the demo title's folder was written,
// and is written again, by
//   make_demo_video titles/starvale-demo/STARVALE.AVI
// Exit status 0 when the file was written, 1 otherwise (with a line on stderr).
extern "C" {
#include <libavutil/log.h>
}

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "tools/demo_pictures/lettering.h"
#include "tools/file_forms/byte_sink.h"
#include "tools/videos/av_frames.h"
#include "tools/videos/avi_file.h"
#include "tools/videos/chime_melody.h"
#include "tools/videos/libavcodec_video.h"
#include "tools/videos/night_animation.h"

namespace videos {
namespace {

using demo_pictures::Painting;

// Three strips, as the old decoders take, each with codebooks of its own for the sky's gradient;
// always three, which spares the encoder its search for the best number. Its lambda (the price of
// a bit against the error) is set a frame at a time: above its default, so the whole file stays
// within about 600 KB.
const LibavcodecVideoCodec CINEPAK{"cinepak", AV_PIX_FMT_RGB24, {{"min_strips", "3"}, {"max_strips", "3"}}};
constexpr int CINEPAK_LAMBDA = 448;

constexpr PcmFormat SOUND{1, 11025, 8};

std::vector<std::uint8_t> RgbBytes(const Painting& painting) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(painting.Width() * painting.Height() * 3));
    for (int y = 0; y < painting.Height(); ++y) {
        for (int x = 0; x < painting.Width(); ++x) {
            const demo_pictures::Rgb pixel = demo_pictures::Rounded(painting.At(x, y));
            bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b});
        }
    }
    return bytes;
}

std::optional<std::vector<EncodedFrame>> EncodeNight(demo_pictures::Lettering& lettering) {
    const NightAnimation night(lettering);
    std::vector<FramePtr> frames;
    for (int i = 0; i < NIGHT_FRAMES; ++i) {
        FramePtr frame = Rgb24Frame(NIGHT_WIDTH, NIGHT_HEIGHT, RgbBytes(night.Frame(i)), i);
        if (frame) frame->quality = CINEPAK_LAMBDA + 1;  // the encoder takes one off
        frames.push_back(std::move(frame));
    }
    return EncodeFramesWithLibavcodec(CINEPAK, NIGHT_WIDTH, NIGHT_HEIGHT, frames, NIGHT_FRAMES_PER_SECOND);
}

int Run(const std::string& path) {
    auto lettering = demo_pictures::Lettering::Open(KORIVAN_DEMO_PICTURE_FONT);
    if (!lettering) {
        std::fprintf(stderr, "make_demo_video: cannot open the font %s\n", KORIVAN_DEMO_PICTURE_FONT);
        return 1;
    }
    // FFmpeg's notes on how it chose to encode are not ours to show; its errors are.
    av_log_set_level(AV_LOG_ERROR);
    auto frames = EncodeNight(*lettering);
    if (!frames) {
        std::fprintf(stderr, "make_demo_video: could not encode the frames\n");
        return 1;
    }
    const AviVideo video{.handler = "cvid", .compression = FourCc("cvid"), .width = NIGHT_WIDTH,
                         .height = NIGHT_HEIGHT, .bitsPerPixel = 24, .framesPerSecond = NIGHT_FRAMES_PER_SECOND,
                         .frames = std::move(*frames)};
    const double seconds = static_cast<double>(NIGHT_FRAMES) / NIGHT_FRAMES_PER_SECOND;
    const auto bytes = WriteAvi(video, AviSound{SOUND, ChimeMelodyBytes(SOUND.samplesPerSecond, seconds)});
    if (!bytes || !file_forms::WriteWholeFile(path, *bytes)) {
        std::fprintf(stderr, "make_demo_video: could not write %s\n", path.c_str());
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace videos

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_demo_video OUT_FILE\n");
        return 1;
    }
    return videos::Run(argv[1]);
}
