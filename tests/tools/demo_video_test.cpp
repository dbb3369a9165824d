// The demo title's own video: the tool writes exactly the file kept in the title's folder, so it
// can be made again; and FFmpeg reads that file as the title relies on it: 8 seconds of Cinepak at
// 320 x 240, 120 frames, with 8-bit mono PCM sound at 11025 Hz for the whole of its length.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <sys/wait.h>

#include "tests/support/temp_folder.h"

namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;
constexpr std::int64_t FRAMES = 120;
constexpr int SAMPLES_PER_SECOND = 11025;
constexpr std::int64_t SAMPLES = 8 * SAMPLES_PER_SECOND;
constexpr std::uintmax_t LARGEST_FILE = 600 * 1024;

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

// What the decoders gave: video frames of the right size (and any other), sound samples.
struct Decoded {
    std::int64_t frames = 0;
    std::int64_t wrongSizeFrames = 0;
    std::int64_t samples = 0;
};

// Takes what the decoder has ready; false on a decoding error.
bool Drain(AVCodecContext& decoder, Decoded& decoded) {
    const FramePtr frame(av_frame_alloc());
    for (;;) {
        const int result = avcodec_receive_frame(&decoder, frame.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
        if (result < 0) return false;
        if (decoder.codec_type == AVMEDIA_TYPE_VIDEO) {
            ++(frame->width == WIDTH && frame->height == HEIGHT ? decoded.frames : decoded.wrongSizeFrames);
        } else {
            decoded.samples += frame->nb_samples;
        }
        av_frame_unref(frame.get());
    }
}

bool Feed(AVCodecContext& decoder, const AVPacket* packet, Decoded& decoded) {
    return avcodec_send_packet(&decoder, packet) >= 0 && Drain(decoder, decoded);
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

TEST(DemoVideo, DecodesToEightSecondsOfCinepakWithPcmSound) {
    AVFormatContext* opened = nullptr;
    ASSERT_EQ(avformat_open_input(&opened, KEPT.c_str(), nullptr, nullptr), 0) << KEPT;
    const InputPtr input(opened);
    ASSERT_GE(avformat_find_stream_info(input.get(), nullptr), 0);

    const int videoIndex = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    ASSERT_GE(videoIndex, 0);
    const AVStream& videoStream = *input->streams[videoIndex];
    EXPECT_EQ(videoStream.codecpar->codec_id, AV_CODEC_ID_CINEPAK);
    EXPECT_EQ(av_cmp_q(videoStream.r_frame_rate, AVRational{15, 1}), 0);
    const DecoderPtr video = OpenDecoder(*videoStream.codecpar);
    ASSERT_TRUE(video);

    const int soundIndex = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    ASSERT_GE(soundIndex, 0);
    const AVCodecParameters& sound = *input->streams[soundIndex]->codecpar;
    EXPECT_EQ(sound.codec_id, AV_CODEC_ID_PCM_U8);
    EXPECT_EQ(sound.sample_rate, SAMPLES_PER_SECOND);
    EXPECT_EQ(sound.ch_layout.nb_channels, 1);
    const DecoderPtr pcm = OpenDecoder(sound);
    ASSERT_TRUE(pcm);

    Decoded decoded;
    const PacketPtr packet(av_packet_alloc());
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index == videoIndex) {
            ASSERT_TRUE(Feed(*video, packet.get(), decoded));
        } else if (packet->stream_index == soundIndex) {
            ASSERT_TRUE(Feed(*pcm, packet.get(), decoded));
        }
        av_packet_unref(packet.get());
    }
    ASSERT_TRUE(Feed(*video, nullptr, decoded));
    ASSERT_TRUE(Feed(*pcm, nullptr, decoded));
    EXPECT_EQ(decoded.frames, FRAMES);
    EXPECT_EQ(decoded.wrongSizeFrames, 0);
    EXPECT_EQ(decoded.samples, SAMPLES);
}

}  // namespace
