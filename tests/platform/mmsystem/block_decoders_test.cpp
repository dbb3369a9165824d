// block_decoders_test.cpp: the platform's own Video 1 and Cinepak decoders against FFmpeg's,
// frame by frame, pixel for pixel: on the build's files of those codecs through the stream the
// drivers use, and on streams of random data of every form each codec has (Video 1: skips of
// every length, one, two and eight colours, at a size that leaves columns and rows outside the
// last whole block; Cinepak: strips placed both ways, whole and selective codebooks in colour and
// grey, every kind of vectors, books carried from strip to strip or frame to frame), cut off
// anywhere. Every pixel that differs from the frame before must lie in a block the decoder says
// it wrote, and a delta frame must not say all.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/mmsystem/cinepak_decoder.h"
#include "platform/mmsystem/ffmpeg_video.h"
#include "platform/mmsystem/video1_decoder.h"
#include "tests/support/file_bytes.h"

namespace {

using platform::mmsystem::FrameFormat;
using platform::mmsystem::VideoFrame;

// A frame's pixels row by row, without padding (true colour as red, green, blue), and (indexed
// frames) its colour table.
struct Pixels {
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint32_t> colours;
    friend bool operator==(const Pixels&, const Pixels&) = default;
};

std::size_t PixelBytes(FrameFormat format) {
    return format == FrameFormat::Indexed8 ? 1 : format == FrameFormat::Rgb555 ? 2 : 3;
}

Pixels PixelsOf(const VideoFrame& frame) {
    Pixels out;
    std::size_t rowBytes = frame.width * PixelBytes(frame.format);
    for (std::uint32_t y = 0; y < frame.height; ++y) out.bytes.insert(out.bytes.end(), frame.Row(y), frame.Row(y) + rowBytes);
    if (frame.format == FrameFormat::Bgr24) {
        for (std::size_t i = 0; i + 2 < out.bytes.size(); i += 3) std::swap(out.bytes[i], out.bytes[i + 2]);
    }
    if (frame.Palettised()) {
        for (const RGBQUAD& c : frame.colours)
            out.colours.push_back(static_cast<std::uint32_t>(c.rgbRed) << 16 | c.rgbGreen << 8 | c.rgbBlue);
    }
    return out;
}

Pixels PixelsOf(const AVFrame& frame) {
    Pixels out;
    std::size_t pixelBytes = frame.format == AV_PIX_FMT_PAL8 ? 1 : frame.format == AV_PIX_FMT_RGB24 ? 3 : 2;
    std::size_t rowBytes = static_cast<std::size_t>(frame.width) * pixelBytes;
    for (int y = 0; y < frame.height; ++y) {
        const std::uint8_t* row = frame.data[0] + static_cast<std::ptrdiff_t>(y) * frame.linesize[0];
        out.bytes.insert(out.bytes.end(), row, row + rowBytes);
    }
    if (frame.format == AV_PIX_FMT_PAL8) {
        const auto* palette = reinterpret_cast<const std::uint32_t*>(frame.data[1]);
        for (int i = 0; i < 256; ++i) out.colours.push_back(palette[i] & 0xFFFFFF);
    }
    return out;
}

// Every pixel in which `now` differs from `before` lies in a block `now` says changed.
::testing::AssertionResult ChangesAreMarked(const VideoFrame& now, const Pixels& before) {
    Pixels after = PixelsOf(now);
    std::size_t pixelBytes = PixelBytes(now.format);
    for (std::uint32_t y = 0; y < now.height; ++y) {
        for (std::uint32_t x = 0; x < now.width; ++x) {
            std::size_t at = (static_cast<std::size_t>(y) * now.width + x) * pixelBytes;
            if (std::memcmp(&after.bytes[at], &before.bytes[at], pixelBytes) == 0) continue;
            std::size_t block = (y / 4) * now.BlocksWide() + x / 4;
            if (now.changedBlocks[block] == 0)
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") changed in an unmarked block";
        }
    }
    return ::testing::AssertionSuccess();
}

std::size_t MarkedBlocks(const VideoFrame& frame) {
    std::size_t marked = 0;
    for (std::size_t i = 0; i < std::size_t{frame.BlocksWide()} * frame.BlocksHigh(); ++i) marked += frame.changedBlocks[i] != 0;
    return marked;
}

// FFmpeg's frames of a file, in order.
std::vector<Pixels> FfmpegFrames(const std::filesystem::path& file) {
    std::vector<Pixels> frames;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) return frames;
    avformat_find_stream_info(format, nullptr);
    int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVCodec* codec = avcodec_find_decoder(format->streams[index]->codecpar->codec_id);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(context, format->streams[index]->codecpar);
    avcodec_open2(context, codec, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(context, packet) == 0) {
            while (avcodec_receive_frame(context, frame) == 0) frames.push_back(PixelsOf(*frame));
        }
        av_packet_unref(packet);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    avformat_close_input(&format);
    return frames;
}

TEST(BlockDecoders, EveryFrameOfTheFilesIsFfmpegsAndItsChangesAreMarked) {
    for (const char* name : {"cram8.avi", "cram16.avi", "cram16_320.avi", "cinepak.avi", "cinepak320.avi"}) {
        SCOPED_TRACE(name);
        std::filesystem::path file = std::filesystem::path(KORIVAN_TEST_VIDEO_DIR) / name;
        std::vector<Pixels> expected = FfmpegFrames(file);
        ASSERT_FALSE(expected.empty());
        std::string reason;
        std::string read = testsupport::ReadFile(file);
        auto bytes = std::make_shared<const std::vector<std::uint8_t>>(read.begin(), read.end());
        auto stream = platform::mmsystem::MakeFfmpegVideoDecoder()->Open(bytes, platform::mmsystem::VideoContainer::Avi, reason);
        ASSERT_TRUE(stream) << reason;
        ASSERT_EQ(stream->Info().frames, expected.size());
        Pixels before;
        std::uint64_t serial = 0;
        std::size_t fewerMarked = 0;
        for (std::uint32_t i = 0; i < expected.size(); ++i) {
            const VideoFrame* frame = stream->Frame(i);
            ASSERT_NE(frame, nullptr) << "frame " << i;
            ASSERT_NE(frame->changedBlocks, nullptr);
            ASSERT_TRUE(PixelsOf(*frame) == expected[i]) << "frame " << i;
            EXPECT_EQ(frame->follows, serial) << "frame " << i;
            if (i > 0) {
                EXPECT_TRUE(ChangesAreMarked(*frame, before)) << "frame " << i;
                fewerMarked += MarkedBlocks(*frame) < std::size_t{frame->BlocksWide()} * frame->BlocksHigh();
            }
            serial = frame->serial;
            before = PixelsOf(*frame);
        }
        if (std::string(name) != "cram8.avi") {  // cram8 is key frames only
            EXPECT_GT(fewerMarked, 0u) << "no delta frame said less than all";
        }
    }
}

// FFmpeg's decoder of a codec beside ours, fed the same frames one at a time: each frame must come
// out of both or of neither, with the same pixels, and ours must mark every pixel that changed.
class BothDecoders {
public:
    explicit BothDecoders(platform::mmsystem::BlockDecoder& ours) : m_ours(ours) {}
    ~BothDecoders() {
        av_frame_free(&m_frame);
        av_packet_free(&m_packet);
        avcodec_free_context(&m_context);
    }
    BothDecoders(const BothDecoders&) = delete;
    BothDecoders& operator=(const BothDecoders&) = delete;

    void Open(AVCodecID id, int width, int height, int bits) {
        const AVCodec* codec = avcodec_find_decoder(id);
        ASSERT_NE(codec, nullptr);
        m_context = avcodec_alloc_context3(codec);
        m_context->width = width;
        m_context->height = height;
        m_context->bits_per_coded_sample = bits;
        ASSERT_EQ(avcodec_open2(m_context, codec, nullptr), 0);
        m_packet = av_packet_alloc();
        m_frame = av_frame_alloc();
    }

    // Frame n, with `palette` (256 words of alpha, red, green, blue) as its packet's when given.
    void Decode(const std::vector<std::uint8_t>& data, const std::uint32_t* palette, int n) {
        ASSERT_EQ(av_new_packet(m_packet, static_cast<int>(data.size())), 0);
        std::memcpy(m_packet->data, data.data(), data.size());
        if (palette != nullptr) {
            std::memcpy(av_packet_new_side_data(m_packet, AV_PKT_DATA_PALETTE, AVPALETTE_SIZE), palette, AVPALETTE_SIZE);
            std::array<RGBQUAD, 256> colours{};
            for (std::size_t i = 0; i < colours.size(); ++i) {
                colours[i] = RGBQUAD{static_cast<BYTE>(palette[i]), static_cast<BYTE>(palette[i] >> 8),
                                     static_cast<BYTE>(palette[i] >> 16), 0};
            }
            m_ours.SetColours(colours);
        }
        ASSERT_EQ(avcodec_send_packet(m_context, m_packet), 0);
        bool theirs = avcodec_receive_frame(m_context, m_frame) == 0;
        m_ours.ClearChanges();
        bool mine = m_ours.Decode(std::span<const std::uint8_t>(data));
        ASSERT_EQ(mine, theirs) << "frame " << n << ": whether it gives a frame";
        if (theirs) {
            VideoFrame shown;
            m_ours.Describe(shown);
            ASSERT_TRUE(PixelsOf(shown) == PixelsOf(*m_frame)) << "frame " << n;
            if (m_decoded) {
                EXPECT_TRUE(ChangesAreMarked(shown, m_before)) << "frame " << n;
            }
            m_before = PixelsOf(shown);
            m_decoded = true;
        }
        av_frame_unref(m_frame);
        av_packet_unref(m_packet);
    }

private:
    platform::mmsystem::BlockDecoder& m_ours;
    AVCodecContext* m_context = nullptr;
    AVPacket* m_packet = nullptr;
    AVFrame* m_frame = nullptr;
    Pixels m_before;       // ours, the frame before
    bool m_decoded = false;  // whether there was one
};

// One random block of either depth: a skip, one, two or eight colours.
void PutRandomBlock(std::vector<std::uint8_t>& out, int bits, std::mt19937& random) {
    auto byte = [&random] { return static_cast<std::uint8_t>(random() & 0xFF); };
    int form = static_cast<int>(random() % 4);
    if (form == 0) {  // skip 0..1023 blocks
        std::uint32_t count = random() % 8 == 0 ? 0 : random() % 12;
        if (random() % 16 == 0) count = random() % 1024;
        out.push_back(static_cast<std::uint8_t>(count & 0xFF));
        out.push_back(static_cast<std::uint8_t>(0x84 + (count >> 8)));
        return;
    }
    std::uint8_t low = byte();
    if (bits == 8) {
        std::uint8_t high = form == 1 ? static_cast<std::uint8_t>(0x80 + random() % 16) : form == 2 ? byte() & 0x7F
                                                                                                    : 0x90 | byte();
        if ((high & 0xFC) == 0x84) high = 0x80;
        out.push_back(low);
        out.push_back(high);
        for (int i = 0; i < (form == 1 ? 0 : form == 2 ? 2 : 8); ++i) out.push_back(byte());
        return;
    }
    std::uint8_t high = form == 1 ? static_cast<std::uint8_t>(0x80 | byte()) : byte() & 0x7F;
    if ((high & 0xFC) == 0x84) high = 0x88;
    out.push_back(low);
    out.push_back(high);
    if (form == 1) return;
    for (int i = 0; i < (form == 2 ? 2 : 8); ++i) {
        out.push_back(byte());
        std::uint8_t top = byte();
        if (i == 0) top = form == 2 ? top & 0x7F : top | 0x80;
        out.push_back(top);
    }
}

TEST(BlockDecoders, RandomVideo1BlocksAndDataCutOffDecodeAsFfmpegDecodesThem) {
    constexpr int WIDTH = 38;  // not whole blocks either way
    constexpr int HEIGHT = 22;
    for (int bits : {8, 16}) {
        SCOPED_TRACE(bits);
        platform::mmsystem::Video1Decoder ours(WIDTH, HEIGHT, bits);
        BothDecoders both(ours);
        both.Open(AV_CODEC_ID_MSVIDEO1, WIDTH, HEIGHT, bits);
        if (HasFatalFailure()) return;
        std::mt19937 random(static_cast<unsigned>(bits));
        std::array<std::uint32_t, 256> palette{};
        for (int n = 0; n < 300; ++n) {
            std::vector<std::uint8_t> data;
            for (int block = 0; block < 60; ++block) PutRandomBlock(data, bits, random);
            if (n % 3 == 1) data.resize(random() % data.size());  // cut off anywhere
            if (data.size() < 2) data.assign({1, 0x84});           // FFmpeg drops an empty frame; skip one block
            bool newPalette = bits == 8 && n % 50 == 0;
            if (newPalette) {
                for (std::uint32_t& entry : palette) entry = 0xFF000000u | static_cast<std::uint32_t>(random() & 0xFFFFFF);
            }
            both.Decode(data, newPalette ? palette.data() : nullptr, n);
            if (HasFatalFailure()) return;
        }
    }
}

void PutBe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void SetBe24(std::vector<std::uint8_t>& out, std::size_t at, std::size_t value) {
    for (int i = 0; i < 3; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * (2 - i)));
}

// Random flag words and what they flag: `count` items, each (when flagged) `bytes(flagged)` bytes.
template <typename Bytes>
void PutFlagged(std::vector<std::uint8_t>& out, int count, bool withFlags, std::mt19937& random, Bytes bytes) {
    for (int i = 0; i < count; i += 32) {
        std::uint32_t flags = static_cast<std::uint32_t>(random());
        if (withFlags) PutBe(out, flags, 4);
        for (int j = 0; j < 32 && i + j < count; ++j) {
            bool set = !withFlags || ((flags >> (31 - j)) & 1) != 0;
            for (int k = 0; k < bytes(set, random); ++k) out.push_back(static_cast<std::uint8_t>(random()));
        }
    }
}

// One random Cinepak frame of `strips` strips over a frame `height` rows high and `width` wide.
std::vector<std::uint8_t> RandomCinepakFrame(std::mt19937& random, int width, int height, int strips) {
    std::vector<std::uint8_t> out;
    out.push_back(static_cast<std::uint8_t>(random() & 1));
    PutBe(out, 0, 3);  // its size, set at the end
    PutBe(out, static_cast<std::uint32_t>(width), 2);
    PutBe(out, static_cast<std::uint32_t>(height), 2);
    PutBe(out, static_cast<std::uint32_t>(strips), 2);
    int top = 0;
    for (int s = 0; s < strips; ++s) {
        int rows = s + 1 == strips ? height - top : 4 * (1 + static_cast<int>(random() % 2));
        std::size_t start = out.size();
        out.push_back(random() % 2 ? 0x10 : 0x11);
        PutBe(out, 0, 3);
        bool relative = random() % 2 == 0;
        PutBe(out, relative ? 0 : static_cast<std::uint32_t>(top), 2);
        PutBe(out, 0, 2);
        PutBe(out, static_cast<std::uint32_t>(relative ? rows : top + rows), 2);
        PutBe(out, static_cast<std::uint32_t>(width), 2);
        if (top == 0 && !relative) out[start + 9] = static_cast<std::uint8_t>(rows);  // a top of 0 is always relative
        int books = static_cast<int>(random() % 3);
        for (int b = 0; b < books; ++b) {
            std::uint8_t id = static_cast<std::uint8_t>(0x20 + random() % 8);
            std::size_t chunk = out.size();
            out.push_back(id);
            PutBe(out, 0, 3);
            int size = (id & 0x04) != 0 ? 4 : 6;
            PutFlagged(out, 1 + static_cast<int>(random() % 256), (id & 0x01) != 0, random,
                       [size](bool set, std::mt19937&) { return set ? size : 0; });
            SetBe24(out, chunk + 1, out.size() - chunk);
        }
        std::uint8_t id = static_cast<std::uint8_t>(0x30 + random() % 3);
        std::size_t chunk = out.size();
        out.push_back(id);
        PutBe(out, 0, 3);
        int blocks = rows / 4 * (width / 4);
        for (int i = 0; i < blocks;) {  // a flag word, then the blocks it flags
            std::uint32_t flags = static_cast<std::uint32_t>(random());
            std::vector<std::uint8_t> indices;
            int bit = 31;
            auto nextBit = [&] { return bit >= 0 ? ((flags >> bit--) & 1) != 0 : false; };
            if (id != 0x32) PutBe(out, flags, 4);
            while (i < blocks && (id == 0x32 || bit >= 1 || (id == 0x30 && bit >= 0))) {
                bool update = id != 0x31 || nextBit();
                if (update) {
                    bool v4 = id != 0x32 && nextBit();
                    for (int k = 0; k < (v4 ? 4 : 1); ++k) indices.push_back(static_cast<std::uint8_t>(random()));
                }
                ++i;
                if (id == 0x32 && indices.size() > 40) break;
            }
            out.insert(out.end(), indices.begin(), indices.end());
        }
        SetBe24(out, chunk + 1, out.size() - chunk);
        SetBe24(out, start + 1, out.size() - start);
        top += rows;
    }
    SetBe24(out, 1, out.size());
    return out;
}

TEST(BlockDecoders, RandomCinepakFramesAndDataCutOffDecodeAsFfmpegDecodesThem) {
    constexpr int WIDTH = 40;
    constexpr int HEIGHT = 24;
    platform::mmsystem::CinepakDecoder ours(WIDTH, HEIGHT);
    BothDecoders both(ours);
    both.Open(AV_CODEC_ID_CINEPAK, WIDTH, HEIGHT, 24);
    if (HasFatalFailure()) return;
    std::mt19937 random(7);
    int cut = 0;
    for (int n = 0; n < 400; ++n) {
        std::vector<std::uint8_t> data = RandomCinepakFrame(random, WIDTH, HEIGHT, 1 + static_cast<int>(random() % 3));
        if (n > 0 && n % 4 == 0) {  // cut off past the first strip's header, where FFmpeg still gives a frame
            data.resize(22 + random() % (data.size() - 22));
            ++cut;
        }
        both.Decode(data, nullptr, n);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(cut, 50);
}

}  // namespace
