// video_bench.cpp: the MCI video drivers' work per frame against FFmpeg's own decoding, in frames
// a second, on the build's 320 x 240 test videos (Cinepak, Video 1 at 16 bits, uncompressed 8-bit).
//   video/ours/FILE@DISPLAY  every frame decoded by the machine's decoder and drawn into a
//                            320 x 240 window, as a playing device does (on the palette display a
//                            true-colour frame is mapped to the system palette)
//   video/decode/FILE        every frame decoded by the machine's decoder, not drawn: what of the
//                            drivers' work is decoding
//   video/ffmpeg/FILE        every frame decoded by libavcodec from the file, nothing more: the
//                            yardstick (FFmpeg's defaults, as its own tools decode)
// Every benchmark runs 5 times, the runs of all shuffled together, and after them the ratios are
// printed: ours / ffmpeg, the median of the repetitions' ratios taken in pairs with the least and
// greatest (goal: at least 0.8, that is drawing and palette mapping add at most a quarter).
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "platform/api/gdi.h"
#include "platform/api/user.h"
#include "platform/core/system.h"
#include "platform/mmsystem/ffmpeg_video.h"
#include "platform/mmsystem/frame_painter.h"

namespace {

namespace fs = std::filesystem;

const fs::path VIDEOS = KORIVAN_TEST_VIDEO_DIR;
const char* const FILES[] = {"cinepak320.avi", "cram16_320.avi", "long.avi"};

std::shared_ptr<const std::vector<std::uint8_t>> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                              std::istreambuf_iterator<char>());
}

// The file opened by the machine's decoder; null, the benchmark skipped with the reason, when it cannot be.
std::unique_ptr<platform::mmsystem::VideoStream> OpenStream(benchmark::State& state, const std::string& name) {
    std::string reason;
    auto stream = platform::mmsystem::MakeFfmpegVideoDecoder()->Open(ReadBytes(VIDEOS / name),
                                                                     platform::mmsystem::VideoContainer::Avi, reason);
    if (!stream) state.SkipWithError(reason.c_str());
    return stream;
}

void VideoOurs(benchmark::State& state, std::string name, platform::DisplayMode display) {
    platform::MachineConfig config;
    config.display = display;
    platform::Machine machine(config);
    auto stream = OpenStream(state, name);
    if (!stream) return;
    HWND window = CreateWindow("STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 320, 240, 0, 0, 0, nullptr);
    HDC dc = GetDC(window);
    platform::mmsystem::FramePainter painter;
    std::uint32_t frames = stream->Info().frames;
    // A palettised video shows through its own palette, realised as the library realises it.
    HPALETTE palette = 0;
    if (stream->Info().palettised) {
        palette = platform::mmsystem::CreateFramePalette(*stream->Frame(0));
        HPALETTE previous = SelectPalette(dc, palette, FALSE);
        RealizePalette(dc);
        SelectPalette(dc, previous, FALSE);
    }
    for (auto _ : state) {
        for (std::uint32_t i = 0; i < frames; ++i) {
            const platform::mmsystem::VideoFrame* frame = stream->Frame(i);
            if (frame == nullptr) std::abort();
            painter.Paint(dc, *frame, palette, 0, 0, 1, platform::mmsystem::PaintScope::ChangedRows);
        }
    }
    ReleaseDC(window, dc);
    if (palette != 0) DeleteObject(palette);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * frames);
}

void VideoDecode(benchmark::State& state, std::string name) {
    auto stream = OpenStream(state, name);
    if (!stream) return;
    std::uint32_t frames = stream->Info().frames;
    for (auto _ : state) {
        for (std::uint32_t i = 0; i < frames; ++i) {
            if (stream->Frame(i) == nullptr) std::abort();
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * frames);
}

void VideoFfmpeg(benchmark::State& state, std::string name) {
    std::string path = (VIDEOS / name).string();
    std::int64_t frames = 0;
    for (auto _ : state) {
        AVFormatContext* format = nullptr;
        if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) std::abort();
        if (avformat_find_stream_info(format, nullptr) < 0) std::abort();
        int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        const AVCodec* codec = avcodec_find_decoder(format->streams[index]->codecpar->codec_id);
        AVCodecContext* context = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(context, format->streams[index]->codecpar);
        if (avcodec_open2(context, codec, nullptr) < 0) std::abort();
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        while (av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == index && avcodec_send_packet(context, packet) == 0) {
                while (avcodec_receive_frame(context, frame) == 0) ++frames;
            }
            av_packet_unref(packet);
        }
        avcodec_send_packet(context, nullptr);
        while (avcodec_receive_frame(context, frame) == 0) ++frames;
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&context);
        avformat_close_input(&format);
    }
    state.SetItemsProcessed(frames);
}

void PrintRatios(const bench::Measured& measured, std::FILE* out) {
    std::fprintf(out, "\nRatios of frames per second: the median of the repetitions' ratios (least-greatest)\n");
    for (const auto& [name, rate] : measured.rates) {
        if (name.rfind("video/ours/", 0) != 0) continue;
        std::string file = name.substr(11);
        bench::RatioSpread r;
        if (bench::RatioOf(measured, name, "video/ffmpeg/" + file.substr(0, file.find('@')), r)) {
            std::fprintf(out, "  %-32s ours / ffmpeg = %.2f (%.2f-%.2f)  goal: at least 0.8\n", file.c_str(), r.median,
                         r.low, r.high);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const char* file : FILES) {
        for (auto [display, label] : {std::pair{platform::DisplayMode::Palette256, "palette"},
                                      {platform::DisplayMode::TrueColor, "truecolor"}}) {
            std::string name = std::string("video/ours/") + file + "@" + label;
            benchmark::RegisterBenchmark(name.c_str(), VideoOurs, std::string(file), display);
        }
        benchmark::RegisterBenchmark((std::string("video/decode/") + file).c_str(), VideoDecode, std::string(file));
        benchmark::RegisterBenchmark((std::string("video/ffmpeg/") + file).c_str(), VideoFfmpeg, std::string(file));
    }
    return bench::RunRepeatedWithSpreads(argc, argv, "items_per_second", PrintRatios);
}
