// video_files.cpp: each file is a shape (size, length, picture), a way of encoding its frames and
// a sound or none.
#include "tools/videos/video_files.h"

#include <string_view>
#include <utility>

#include "tools/videos/avi_file.h"
#include "tools/videos/dib_pixels.h"
#include "tools/videos/libavcodec_video.h"
#include "tools/videos/mpeg_file.h"
#include "tools/videos/pcm_tone.h"
#include "tools/videos/rle8_encoder.h"
#include "tools/videos/test_picture.h"
#include "tools/videos/video1_encoder.h"

namespace videos {
namespace {

using Bytes = std::optional<std::vector<std::uint8_t>>;
using FrameEncoder = std::function<Bytes(const Picture&)>;

constexpr int FRAMES_PER_SECOND = 15;

struct Shape {
    int width, height, frames;
    Busy busy;
};

constexpr Shape SMALL{160, 120, 30, Busy::No};
constexpr Shape LONG{320, 240, 300, Busy::Yes};
constexpr Shape BENCHMARK{320, 240, 150, Busy::Yes};

constexpr PcmFormat MONO_8{1, 11025, 8};
constexpr PcmFormat STEREO_16{2, 22050, 16};

constexpr int MPEG_FRAMES_PER_SECOND = 25;
constexpr int MPEG_SECONDS = 2;
constexpr int MPEG_SAMPLES_PER_SECOND = 44100;

const LibavcodecVideoCodec VIDEO1_RGB555{"msvideo1", AV_PIX_FMT_RGB555LE, {}};
// The encoder's search for the best number of strips and its extra codebook passes cost most of
// its time (half a minute for the benchmark file); three strips, as the old decoders take, and
// no extra passes halve that.
const LibavcodecVideoCodec CINEPAK{
    "cinepak", AV_PIX_FMT_RGB24, {{"min_strips", "3"}, {"max_strips", "3"}, {"max_extra_cb_iterations", "0"}}};

std::vector<Picture> Pictures(const Shape& shape, int framesPerSecond) {
    std::vector<Picture> pictures;
    for (int i = 0; i < shape.frames; ++i)
        pictures.push_back(PaintFrame(shape.width, shape.height, {i, framesPerSecond}, shape.busy));
    return pictures;
}

// The tone for as long as `frames` last.
std::optional<AviSound> Tone(const PcmFormat& format, int frames) {
    return AviSound{format, ToneBytes(format, frames * format.samplesPerSecond / FRAMES_PER_SECOND)};
}

// At 8 bits a pixel the pictures' indices name entries of PALETTE.
AviVideo VideoOf(const Shape& shape, std::string_view handler, std::uint32_t compression, int bitsPerPixel) {
    std::vector<Rgb> colours;
    if (bitsPerPixel == 8) colours.assign(PALETTE.begin(), PALETTE.end());
    return {handler, compression, shape.width, shape.height, bitsPerPixel, std::move(colours), FRAMES_PER_SECOND, {}};
}

// Every frame encoded on its own by `encode`, so each is a key frame.
Bytes KeyFramesOnly(AviVideo video, const Shape& shape, const FrameEncoder& encode,
                    const std::optional<AviSound>& sound) {
    for (const Picture& picture : Pictures(shape, FRAMES_PER_SECOND)) {
        auto frame = encode(picture);
        if (!frame) return std::nullopt;
        video.frames.push_back({std::move(*frame), true});
    }
    return WriteAvi(video, sound);
}

Bytes Uncompressed(const Shape& shape, DibDepth depth, const std::optional<AviSound>& sound) {
    return KeyFramesOnly(VideoOf(shape, "DIB ", BI_RGB, static_cast<int>(depth)), shape,
                         [depth](const Picture& picture) { return DibPixels(picture, depth); }, sound);
}

Bytes Rle8(const Shape& shape, const std::optional<AviSound>& sound) {
    return KeyFramesOnly(VideoOf(shape, "mrle", BI_RLE8, 8), shape, EncodeRle8, sound);
}

Bytes Video1Palettised(const Shape& shape, const std::optional<AviSound>& sound) {
    return KeyFramesOnly(VideoOf(shape, "CRAM", FourCc("CRAM"), 8), shape, EncodeVideo1Palettised, sound);
}

Bytes ByLibavcodec(AviVideo video, const Shape& shape, const LibavcodecVideoCodec& codec,
                   const std::optional<AviSound>& sound) {
    auto frames = EncodeWithLibavcodec(codec, Pictures(shape, FRAMES_PER_SECOND), FRAMES_PER_SECOND);
    if (!frames) return std::nullopt;
    video.frames = std::move(*frames);
    return WriteAvi(video, sound);
}

Bytes Video1Rgb555(const Shape& shape) {
    return ByLibavcodec(VideoOf(shape, "CRAM", FourCc("CRAM"), 16), shape, VIDEO1_RGB555, std::nullopt);
}

Bytes Cinepak(const Shape& shape, const std::optional<AviSound>& sound) {
    return ByLibavcodec(VideoOf(shape, "cvid", FourCc("cvid"), 24), shape, CINEPAK, sound);
}

Bytes Mpeg1() {
    const Shape shape{SMALL.width, SMALL.height, MPEG_SECONDS * MPEG_FRAMES_PER_SECOND, Busy::No};
    return WriteMpeg1({Pictures(shape, MPEG_FRAMES_PER_SECOND), MPEG_FRAMES_PER_SECOND,
                       ToneSamples(MPEG_SAMPLES_PER_SECOND, MPEG_SECONDS * MPEG_SAMPLES_PER_SECOND),
                       MPEG_SAMPLES_PER_SECOND});
}

}  // namespace

const std::vector<VideoFile>& VideoFiles() {
    static const std::vector<VideoFile> files = {
        {"raw8.avi", [] { return Uncompressed(SMALL, DibDepth::Palettised, Tone(MONO_8, SMALL.frames)); }},
        {"rle8.avi", [] { return Rle8(SMALL, Tone(MONO_8, SMALL.frames)); }},
        {"cram8.avi", [] { return Video1Palettised(SMALL, Tone(STEREO_16, SMALL.frames)); }},
        {"cram16.avi", [] { return Video1Rgb555(SMALL); }},
        {"cinepak.avi", [] { return Cinepak(SMALL, Tone(MONO_8, SMALL.frames)); }},
        {"rgb24.avi", [] { return Uncompressed(SMALL, DibDepth::Bgr, std::nullopt); }},
        {"rgb16.avi", [] { return Uncompressed(SMALL, DibDepth::Rgb555, std::nullopt); }},
        {"mpeg1.mpg", [] { return Mpeg1(); }},
        {"long.avi", [] { return Uncompressed(LONG, DibDepth::Palettised, std::nullopt); }},
        {"cinepak320.avi", [] { return Cinepak(BENCHMARK, std::nullopt); }},
        {"cram16_320.avi", [] { return Video1Rgb555(BENCHMARK); }},
    };
    return files;
}

}  // namespace videos
