// The demo title's own video: the tool writes exactly the file kept in the title's folder, so it
// can be made again; FFmpeg reads that file as the title relies on it: 8 seconds of 8-bit
// palettised Microsoft Video 1 at 320 x 240, 120 frames with a key frame a second, in a colour
// table a palette display has room for, with 8-bit mono PCM sound at 11025 Hz for the whole of its
// length; its frames stay close to the pictures the tool paints, and the frames between key
// frames cost little. And FFmpeg's decoder reads back what the film encoder believes it sent:
// eight-index blocks, skipped blocks, blocks it had to approximate.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>

#include "tests/support/temp_folder.h"
#include "tools/demo_pictures/lettering.h"
#include "tools/videos/night_animation.h"
#include "tools/videos/video1_encoder.h"

namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;
constexpr std::int64_t FRAMES = 120;
constexpr int KEY_FRAME_INTERVAL = 15;
constexpr int SAMPLES_PER_SECOND = 11025;
constexpr std::int64_t SAMPLES = 8 * SAMPLES_PER_SECOND;
constexpr std::uintmax_t LARGEST_FILE = 1200 * 1024;
constexpr int MOST_COLOURS = 236;  // what a palette display leaves beside its 20 static colours
// The file as made gives 38.5 dB at its worst frame (the title fading in) and 41.0 dB over all.
constexpr double LEAST_FRAME_PSNR = 38.0;
constexpr double LEAST_FILM_PSNR = 40.5;
constexpr double LEAST_KEY_TO_INTER_RATIO = 4;  // as made: 6.6

const std::filesystem::path KEPT = std::filesystem::path(KORIVAN_DEMO_TITLE) / "STARVALE.AVI";

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct ToolRun {
    int status = -1;
    std::string errors;  // what it wrote on stderr
};

ToolRun RunTool(const std::string& arguments) {
    const std::string command = std::string("'") + KORIVAN_MAKE_DEMO_VIDEO + "' " + arguments + " 2>&1 >/dev/null";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.errors += buffer;
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

struct InputFree {
    void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
};
struct DecoderFree {
    void operator()(AVCodecContext* decoder) const { avcodec_free_context(&decoder); }
};
struct FrameFree {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFree {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
using InputPtr = std::unique_ptr<AVFormatContext, InputFree>;
using DecoderPtr = std::unique_ptr<AVCodecContext, DecoderFree>;
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFree>;

DecoderPtr OpenDecoder(const AVCodecParameters& parameters) {
    const AVCodec* codec = avcodec_find_decoder(parameters.codec_id);
    if (!codec) return nullptr;
    DecoderPtr decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), &parameters) < 0) return nullptr;
    decoder->thread_count = 1;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0) return nullptr;
    return decoder;
}

// A 320 x 240 frame's pixels, red, green, blue, top row first.
using RgbPixels = std::vector<std::uint8_t>;

// What FFmpeg made of the kept file.
struct Decoded {
    AVCodecID videoCodec = AV_CODEC_ID_NONE;
    AVRational frameRate{0, 1};
    AVCodecID soundCodec = AV_CODEC_ID_NONE;
    int samplesPerSecond = 0;
    int channels = 0;
    std::vector<RgbPixels> frames;  // those of the right size and form
    std::int64_t otherFrames = 0;   // of another size or pixel format
    int highestIndex = -1;          // of the colour table, over every frame
    std::vector<bool> keyPackets;
    std::vector<int> packetBytes;
    std::int64_t samples = 0;
    bool ok = false;  // every packet decoded
};

void TakeVideoFrame(const AVFrame& frame, Decoded& decoded) {
    if (frame.width != WIDTH || frame.height != HEIGHT || frame.format != AV_PIX_FMT_PAL8) {
        ++decoded.otherFrames;
        return;
    }
    RgbPixels pixels;
    for (int y = 0; y < HEIGHT; ++y) {
        const std::uint8_t* row = frame.data[0] + static_cast<std::ptrdiff_t>(y) * frame.linesize[0];
        for (int x = 0; x < WIDTH; ++x) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, frame.data[1] + 4 * row[x], sizeof argb);
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                                         static_cast<std::uint8_t>(argb)});
            decoded.highestIndex = std::max(decoded.highestIndex, static_cast<int>(row[x]));
        }
    }
    decoded.frames.push_back(std::move(pixels));
}

// Takes what the decoder has ready; false on a decoding error.
bool Drain(AVCodecContext& decoder, Decoded& decoded) {
    const FramePtr frame(av_frame_alloc());
    for (;;) {
        const int result = avcodec_receive_frame(&decoder, frame.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
        if (result < 0) return false;
        if (decoder.codec_type == AVMEDIA_TYPE_VIDEO) {
            TakeVideoFrame(*frame, decoded);
        } else {
            decoded.samples += frame->nb_samples;
        }
        av_frame_unref(frame.get());
    }
}

bool Feed(AVCodecContext& decoder, const AVPacket* packet, Decoded& decoded) {
    return avcodec_send_packet(&decoder, packet) >= 0 && Drain(decoder, decoded);
}

Decoded DecodeKeptFile() {
    Decoded decoded;
    AVFormatContext* opened = nullptr;
    if (avformat_open_input(&opened, KEPT.c_str(), nullptr, nullptr) != 0) return decoded;
    const InputPtr input(opened);
    if (avformat_find_stream_info(input.get(), nullptr) < 0) return decoded;
    const int videoIndex = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int soundIndex = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (videoIndex < 0 || soundIndex < 0) return decoded;
    const AVStream& videoStream = *input->streams[videoIndex];
    const AVCodecParameters& sound = *input->streams[soundIndex]->codecpar;
    decoded.videoCodec = videoStream.codecpar->codec_id;
    decoded.frameRate = videoStream.r_frame_rate;
    decoded.soundCodec = sound.codec_id;
    decoded.samplesPerSecond = sound.sample_rate;
    decoded.channels = sound.ch_layout.nb_channels;
    const DecoderPtr video = OpenDecoder(*videoStream.codecpar);
    const DecoderPtr pcm = OpenDecoder(sound);
    if (!video || !pcm) return decoded;

    const PacketPtr packet(av_packet_alloc());
    bool ok = true;
    while (ok && av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index == videoIndex) {
            decoded.keyPackets.push_back((packet->flags & AV_PKT_FLAG_KEY) != 0);
            decoded.packetBytes.push_back(packet->size);
            ok = Feed(*video, packet.get(), decoded);
        } else if (packet->stream_index == soundIndex) {
            ok = Feed(*pcm, packet.get(), decoded);
        }
        av_packet_unref(packet.get());
    }
    decoded.ok = ok && Feed(*video, nullptr, decoded) && Feed(*pcm, nullptr, decoded);
    return decoded;
}

const Decoded& KeptFile() {
    static const Decoded decoded = DecodeKeptFile();
    return decoded;
}

TEST(DemoVideo, ToolWritesExactlyTheKeptFile) {
    testsupport::TempFolder out;
    const std::filesystem::path made = out / "STARVALE.AVI";
    const ToolRun run = RunTool("'" + made.string() + "'");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string kept = ReadBytes(KEPT);
    EXPECT_FALSE(kept.empty());
    EXPECT_LE(kept.size(), LARGEST_FILE);
    EXPECT_TRUE(ReadBytes(made) == kept)
        << "the kept file differs from the tool's: run make_demo_video titles/starvale-demo/STARVALE.AVI";
}

TEST(DemoVideo, DecodesToEightSecondsOfPalettisedVideo1WithPcmSound) {
    const Decoded& decoded = KeptFile();
    ASSERT_TRUE(decoded.ok) << KEPT;
    EXPECT_EQ(decoded.videoCodec, AV_CODEC_ID_MSVIDEO1);
    EXPECT_EQ(av_cmp_q(decoded.frameRate, AVRational{15, 1}), 0);
    EXPECT_EQ(static_cast<std::int64_t>(decoded.frames.size()), FRAMES);
    EXPECT_EQ(decoded.otherFrames, 0) << "frames not 320 x 240 palettised";
    EXPECT_LT(decoded.highestIndex, MOST_COLOURS);
    ASSERT_EQ(static_cast<std::int64_t>(decoded.keyPackets.size()), FRAMES);
    for (std::size_t i = 0; i < decoded.keyPackets.size(); ++i)
        EXPECT_EQ(decoded.keyPackets[i], i % KEY_FRAME_INTERVAL == 0) << "frame " << i;

    EXPECT_EQ(decoded.soundCodec, AV_CODEC_ID_PCM_U8);
    EXPECT_EQ(decoded.samplesPerSecond, SAMPLES_PER_SECOND);
    EXPECT_EQ(decoded.channels, 1);
    EXPECT_EQ(decoded.samples, SAMPLES);
}

double MeanSquaredError(const RgbPixels& decoded, const demo_pictures::Painting& painted) {
    double sum = 0;
    std::size_t at = 0;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const demo_pictures::Rgb c = demo_pictures::Rounded(painted.At(x, y));
            for (const int channel : {c.r, c.g, c.b}) {
                const double d = decoded[at++] - channel;
                sum += d * d;
            }
        }
    }
    return sum / static_cast<double>(decoded.size());
}

double Psnr(double meanSquaredError) { return 10 * std::log10(255.0 * 255.0 / meanSquaredError); }

TEST(DemoVideo, FramesStayCloseToThePaintedPictures) {
    const Decoded& decoded = KeptFile();
    ASSERT_EQ(static_cast<std::int64_t>(decoded.frames.size()), FRAMES);
    const auto lettering = demo_pictures::Lettering::Open(KORIVAN_DEMO_PICTURE_FONT);
    ASSERT_TRUE(lettering) << KORIVAN_DEMO_PICTURE_FONT;
    const videos::NightAnimation night(*lettering);
    double total = 0;
    for (int i = 0; i < FRAMES; ++i) {
        const double error = MeanSquaredError(decoded.frames[static_cast<std::size_t>(i)], night.Frame(i));
        EXPECT_GE(Psnr(error), LEAST_FRAME_PSNR) << "frame " << i;
        total += error;
    }
    EXPECT_GE(Psnr(total / FRAMES), LEAST_FILM_PSNR);
}

TEST(DemoVideo, InterFramesCostFarLessThanKeyFrames) {
    const Decoded& decoded = KeptFile();
    ASSERT_EQ(decoded.packetBytes.size(), decoded.keyPackets.size());
    double keyBytes = 0, interBytes = 0;
    int keys = 0, inters = 0;
    for (std::size_t i = 0; i < decoded.packetBytes.size(); ++i) {
        (decoded.keyPackets[i] ? keyBytes : interBytes) += decoded.packetBytes[i];
        ++(decoded.keyPackets[i] ? keys : inters);
    }
    ASSERT_GT(keys, 0);
    ASSERT_GT(inters, 0);
    EXPECT_GE(keyBytes / keys, LEAST_KEY_TO_INTER_RATIO * (interBytes / inters));
}

// The film encoder, read back by FFmpeg's decoder, on frames of indices into a table of
// PALETTE_SIZE colours (a fixed seed).
constexpr int PALETTE_SIZE = 40;

struct IndexFrame {
    int width, height;
    std::vector<std::uint8_t> indices;  // top row first
};

std::vector<videos::Rgb> RandomColours() {
    std::minstd_rand random(1993);
    std::vector<videos::Rgb> colours;
    for (int i = 0; i < PALETTE_SIZE; ++i) {
        auto level = [&random] { return static_cast<std::uint8_t>(random() % 256); };
        colours.push_back({level(), level(), level()});
    }
    return colours;
}

// 4 x 4 blocks whose 2 x 2 quadrants each hold two indices of their own (up to eight a block).
IndexFrame TwoIndicesAQuadrant(int width, int height, unsigned seed) {
    IndexFrame picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height))};
    std::minstd_rand random(seed);
    for (int top = 0; top < height; top += 2) {
        for (int left = 0; left < width; left += 2) {
            const auto a = static_cast<std::uint8_t>(random() % PALETTE_SIZE);
            const auto b = static_cast<std::uint8_t>((a + 1 + random() % (PALETTE_SIZE - 1)) % PALETTE_SIZE);
            for (int y = top; y < top + 2; ++y)
                for (int x = left; x < left + 2; ++x)
                    picture.indices[static_cast<std::size_t>(y * width + x)] = random() % 2 ? a : b;
        }
    }
    return picture;
}

// Any index anywhere: most blocks must be approximated.
IndexFrame Noise(int width, int height, unsigned seed) {
    IndexFrame picture{width, height, {}};
    std::minstd_rand random(seed);
    for (int i = 0; i < width * height; ++i) {
        picture.indices.push_back(static_cast<std::uint8_t>(random() % PALETTE_SIZE));
    }
    return picture;
}

// `picture` with the 4 x 4 blocks at `blocks` (left, top in pixels) taken from `other`.
IndexFrame WithBlocksOf(IndexFrame picture, const IndexFrame& other,
                             std::initializer_list<std::pair<int, int>> blocks) {
    for (const auto& [left, top] : blocks)
        for (int y = top; y < top + 4; ++y)
            for (int x = left; x < left + 4; ++x) {
                const auto at = static_cast<std::size_t>(y * picture.width + x);
                picture.indices[at] = other.indices[at];
            }
    return picture;
}

// The indices FFmpeg's decoder shows after each frame, top row first; fewer frames on an error.
std::vector<std::vector<std::uint8_t>> DecodedIndices(int width, int height,
                                                      const std::vector<videos::EncodedFrame>& frames) {
    std::vector<std::vector<std::uint8_t>> shown;
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_MSVIDEO1);
    if (!codec) return shown;
    const DecoderPtr decoder(avcodec_alloc_context3(codec));
    const PacketPtr packet(av_packet_alloc());
    const FramePtr frame(av_frame_alloc());
    if (!decoder || !packet || !frame) return shown;
    decoder->width = width;
    decoder->height = height;
    decoder->bits_per_coded_sample = 8;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0) return shown;
    for (const videos::EncodedFrame& encoded : frames) {
        if (av_new_packet(packet.get(), static_cast<int>(encoded.bytes.size())) < 0) return shown;
        std::copy(encoded.bytes.begin(), encoded.bytes.end(), packet->data);
        if (encoded.key) packet->flags |= AV_PKT_FLAG_KEY;
        const bool sent = avcodec_send_packet(decoder.get(), packet.get()) >= 0;
        av_packet_unref(packet.get());
        if (!sent || avcodec_receive_frame(decoder.get(), frame.get()) < 0) return shown;
        std::vector<std::uint8_t> indices;
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* row = frame->data[0] + static_cast<std::ptrdiff_t>(y) * frame->linesize[0];
            indices.insert(indices.end(), row, row + width);
        }
        shown.push_back(std::move(indices));
        av_frame_unref(frame.get());
    }
    return shown;
}

struct FilmCase {
    const char* name;
    std::vector<IndexFrame> frames;  // all of one size
    int keyFrameInterval;
    double bytePrice;
    bool exact;  // every frame can be shown as it is
};

void PrintTo(const FilmCase& c, std::ostream* out) { *out << c.name; }

const IndexFrame QUADRANTS = TwoIndicesAQuadrant(160, 128, 1);  // 1280 blocks: a skip run breaks
const IndexFrame NOISE = Noise(32, 16, 3);

const FilmCase FILM_CASES[] = {
    {"EightIndexBlocks", {QUADRANTS}, 1, 0, true},
    // The changes come after a run of more blocks than one skip can hold, and between short ones.
    {"SkippedBlocksHoldThePreviousFrame",
     {QUADRANTS, WithBlocksOf(QUADRANTS, TwoIndicesAQuadrant(160, 128, 2), {{8, 0}, {12, 0}, {100, 0}, {156, 124}}),
      QUADRANTS},
     3, 0, true},
    {"ApproximatedBlocks", {NOISE, WithBlocksOf(NOISE, Noise(32, 16, 4), {{0, 0}, {16, 8}}), Noise(32, 16, 5)}, 2, 30,
     false},
};

class FilmEncoder : public testing::TestWithParam<FilmCase> {};

TEST_P(FilmEncoder, FfmpegShowsWhatTheEncoderBelievesItSent) {
    const FilmCase& c = GetParam();
    const int width = c.frames.front().width, height = c.frames.front().height;
    videos::Video1FilmEncoder encoder(width, height, RandomColours(), {c.keyFrameInterval, c.bytePrice});
    std::vector<videos::EncodedFrame> encoded;
    std::vector<std::vector<std::uint8_t>> believed;
    for (const IndexFrame& picture : c.frames) {
        auto frame = encoder.Encode(picture.indices);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->key, encoded.size() % static_cast<std::size_t>(c.keyFrameInterval) == 0)
            << "frame " << encoded.size();
        encoded.push_back(std::move(*frame));
        believed.push_back(encoder.Shown());
    }
    const auto decoded = DecodedIndices(width, height, encoded);
    ASSERT_EQ(decoded.size(), c.frames.size());
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        EXPECT_EQ(decoded[i], believed[i]) << "frame " << i;
        if (c.exact) {
            EXPECT_EQ(decoded[i], c.frames[i].indices) << "frame " << i;
        }
    }
    if (c.frames.size() > 1) {
        EXPECT_LT(encoded[1].bytes.size(), encoded[0].bytes.size() / 4) << "the inter frame";
    }
}

std::string CaseName(const testing::TestParamInfo<FilmCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Pictures, FilmEncoder, testing::ValuesIn(FILM_CASES), CaseName);

TEST(FilmEncoder, RefusesWhatItCannotEncode) {
    const std::vector<std::uint8_t> frame(16 * 8, 1);
    const struct {
        const char* what;
        int width, height;
        std::vector<videos::Rgb> colours;
        int keyFrameInterval;
        std::vector<std::uint8_t> indices;
    } cases[] = {
        {"a width not a multiple of 4", 6, 8, RandomColours(), 15, std::vector<std::uint8_t>(48, 1)},
        {"too few indices", 16, 8, RandomColours(), 15, std::vector<std::uint8_t>(100, 1)},
        {"an index past the table", 16, 8, RandomColours(), 15, std::vector<std::uint8_t>(16 * 8, PALETTE_SIZE)},
        {"no colours", 16, 8, {}, 15, frame},
        {"more than 256 colours", 16, 8, std::vector<videos::Rgb>(257), 15, frame},
        {"no key frames", 16, 8, RandomColours(), 0, frame},
    };
    for (const auto& c : cases) {
        videos::Video1FilmEncoder encoder(c.width, c.height, c.colours, {c.keyFrameInterval, 0});
        EXPECT_FALSE(encoder.Encode(c.indices)) << c.what;
    }
}

}  // namespace
