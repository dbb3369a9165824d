// The test videos the build wrote: libavformat finds in each the codec, size, frame rate and
// length (and, at 8 bits a pixel, the palette) the MCI video device's tests rely on; libavcodec
// decodes the lossless ones to exactly the picture their definition gives and the lossy ones to
// its background colour, within a little; the sound has the form and length of the video.
// And FFmpeg's decoders read back, index for index, what the RLE 8 and 8-bit Video 1 encoders
// make of pictures busier than the videos' (absolute runs, runs past 255, two-index blocks).
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "tools/videos/rle8_encoder.h"
#include "tools/videos/video1_encoder.h"

namespace {

// The channels are ints so that the difference of two of them can be negative, which Near relies
// on.
struct Colour {
    int r = 0, g = 0, b = 0;
    bool operator==(const Colour&) const = default;
};

// The test library finds this overload by the argument's type and uses it in failure messages.
void PrintTo(const Colour& c, std::ostream* out) { *out << "(" << c.r << "," << c.g << "," << c.b << ")"; }

// The order matters: it is also the order of the first eight palette entries in the palettised
// files, which CheckPalette compares one by one.
constexpr Colour PALETTE[8] = {{0, 0, 0},     {200, 40, 40}, {40, 160, 60},  {40, 60, 200},
                               {220, 200, 40}, {160, 40, 180}, {40, 180, 190}, {250, 250, 250}};
constexpr Colour WHITE = PALETTE[7];

// The picture at frame `frame` of a video of `fps` frames a second, `width` wide, by its
// definition: background PALETTE[1 + min(5, floor(t * 3))]; a 16 x 16 white square, top y = 52,
// left x = (8 + 4 * floor(t * 15)) mod width.
Colour Expected(int x, int y, int frame, int fps, int width) {
    // Multiplying before dividing gives the floor in whole numbers. Frame 7 at 15 frames a second
    // gives 8 + 4 * 7 = 36; frame 10 at 25 gives 10 * 15 / 25 = 6 and so 32. In a video 160 wide,
    // frame 38 reaches 160 and starts again at 0.
    const int left = (8 + 4 * (frame * 15 / fps)) % width;
    // A square that reaches past the right edge is cut off and does not continue at the left: at
    // left = 156 in a width of 160, four columns show.
    if (y >= 52 && y < 68 && x >= left && x < left + 16) return WHITE;
    // Frame 7 at 15 frames a second gives 21 / 15 = 1, so PALETTE[2]; frame 29 gives 87 / 15 = 5,
    // so PALETTE[6], where longer videos stay.
    return PALETTE[1 + std::min(5, frame * 3 / fps)];
}

// How a file's pixels are checked.
enum class Pixels {
    Exact,        // every pixel of frames 0, 7 and 29
    ExactRgb555,  // the same, each channel's low 3 bits dropped
    Centre,       // the centre pixel of a few frames, within a tolerance
};

// Samples are counted per channel, as the decoder's nb_samples does, so stereo does not double the
// number.
struct SoundFacts {
    AVCodecID codec;
    int samplesPerSecond;
    int channels;
    std::int64_t samples;
    std::int64_t padding;  // how many more an encoder that codes whole frames may add at the end
};

// An empty sound means that the file must have no sound stream at all, not that its sound goes
// unchecked.
struct VideoFacts {
    const char* name;
    AVCodecID codec;
    bool palettised;
    int width, height, frames, fps;
    Pixels pixels;
    std::optional<SoundFacts> sound;
};

// Each of these sounds lasts two seconds, like the videos that use them: 22050 / 11025, 44100 /
// 22050 and 88200 / 44100 are all 2, as are 30 / 15 and 50 / 25 frames.
constexpr SoundFacts PCM_8_MONO{AV_CODEC_ID_PCM_U8, 11025, 1, 22050, 0};
constexpr SoundFacts PCM_16_STEREO{AV_CODEC_ID_PCM_S16LE, 22050, 2, 44100, 0};
constexpr SoundFacts MP2_MONO{AV_CODEC_ID_MP2, 44100, 1, 88200, 1152};

// The values are matched to the fields by position, so a new field belongs at the end or needs a
// change in each row.
const VideoFacts VIDEOS[] = {
    {"raw8.avi", AV_CODEC_ID_RAWVIDEO, true, 160, 120, 30, 15, Pixels::Exact, PCM_8_MONO},
    {"rle8.avi", AV_CODEC_ID_MSRLE, true, 160, 120, 30, 15, Pixels::Exact, PCM_8_MONO},
    {"cram8.avi", AV_CODEC_ID_MSVIDEO1, true, 160, 120, 30, 15, Pixels::Exact, PCM_16_STEREO},
    {"cram16.avi", AV_CODEC_ID_MSVIDEO1, false, 160, 120, 30, 15, Pixels::Centre, std::nullopt},
    {"cinepak.avi", AV_CODEC_ID_CINEPAK, false, 160, 120, 30, 15, Pixels::Centre, PCM_8_MONO},
    {"rgb24.avi", AV_CODEC_ID_RAWVIDEO, false, 160, 120, 30, 15, Pixels::Exact, std::nullopt},
    {"rgb16.avi", AV_CODEC_ID_RAWVIDEO, false, 160, 120, 30, 15, Pixels::ExactRgb555, std::nullopt},
    {"mpeg1.mpg", AV_CODEC_ID_MPEG1VIDEO, false, 160, 120, 50, 25, Pixels::Centre, MP2_MONO},
    {"long.avi", AV_CODEC_ID_RAWVIDEO, true, 320, 240, 300, 15, Pixels::Centre, std::nullopt},
    {"cinepak320.avi", AV_CODEC_ID_CINEPAK, false, 320, 240, 150, 15, Pixels::Centre, std::nullopt},
    {"cram16_320.avi", AV_CODEC_ID_MSVIDEO1, false, 320, 240, 150, 15, Pixels::Centre, std::nullopt},
};

void PrintTo(const VideoFacts& facts, std::ostream* out) { *out << facts.name; }

// The files checked exactly have 30 frames, so 29 is their last; a number past that would never
// come up and would check nothing.
constexpr int EXACT_FRAMES[] = {0, 7, 29};
// Moments, in tenths of a second, where the centre pixel is background well away from the square.
constexpr int CENTRE_TENTHS[] = {0, 4, 8, 14, 18};
// Per channel. Dropping the low three bits of a channel alone can move it by up to 7.
constexpr int CENTRE_TOLERANCE = 8;
// Two seconds of MPEG sound, 88200 samples, need 77 frames of 1152, which is 88704 samples or
// about 0.01 seconds too long.
constexpr double DURATION_TOLERANCE = 0.05;  // seconds: the MPEG file's sound runs on to a whole frame

// FFmpeg's closing and freeing functions take the address of a pointer and set it to null. The
// operator's own parameter serves for that, and unique_ptr never calls a deleter for a null
// pointer.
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

// Gives null for any failure: no such decoder, no memory, parameters that do not fit, or a decoder
// that does not open. A half-made context is freed by DecoderPtr on the way out.
DecoderPtr OpenDecoder(const AVCodecParameters& parameters) {
    const AVCodec* codec = avcodec_find_decoder(parameters.codec_id);
    if (!codec) return nullptr;
    DecoderPtr decoder(avcodec_alloc_context3(codec));
    // The stream's size, format and extra data have to be in the context before the decoder is
    // opened, as it sets itself up from them.
    if (!decoder || avcodec_parameters_to_context(decoder.get(), &parameters) < 0) return nullptr;
    // This has to come before avcodec_open2, which sets up the decoder's threads.
    decoder->thread_count = 1;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0) return nullptr;
    return decoder;
}

Colour PaletteEntry(const AVFrame& frame, int index) {
    std::uint32_t argb = 0;
    // In a PAL8 frame data[1] holds the palette as 32-bit numbers in the machine's own byte order,
    // so the shifts below work on any machine. memcpy avoids reading through a cast pointer. An
    // entry of 0xFFC82828 gives (200, 40, 40); the alpha byte is ignored.
    std::memcpy(&argb, frame.data[1] + 4 * index, sizeof argb);
    return {static_cast<int>(argb >> 16 & 0xFF), static_cast<int>(argb >> 8 & 0xFF), static_cast<int>(argb & 0xFF)};
}

// The colour of a pixel of a decoded frame, in any form these decoders give.
std::optional<Colour> PixelAt(const AVFrame& frame, int x, int y) {
    // Rows are linesize apart, which can be more than the width, or negative for a picture stored
    // bottom up, so the offset must be signed.
    const std::uint8_t* row = frame.data[0] + static_cast<std::ptrdiff_t>(y) * frame.linesize[0];
    switch (frame.format) {
    case AV_PIX_FMT_PAL8:
        return PaletteEntry(frame, row[x]);
    case AV_PIX_FMT_RGB24:
        return Colour{row[3 * x], row[3 * x + 1], row[3 * x + 2]};
    case AV_PIX_FMT_BGR24:
        return Colour{row[3 * x + 2], row[3 * x + 1], row[3 * x]};
    case AV_PIX_FMT_RGB555LE: {
        const int v = row[2 * x] | row[2 * x + 1] << 8;
        // The five bits go back to the top of each channel with zeros below, the same form that
        // DroppingLowBits gives: a channel of 250 is stored as 31 and read as 248.
        return Colour{(v >> 10 & 31) << 3, (v >> 5 & 31) << 3, (v & 31) << 3};
    }
    case AV_PIX_FMT_YUV420P: {  // ITU-R BT.601, studio range
        // Each 2 x 2 group of pixels shares one value in each chroma plane, hence the halved
        // coordinates there.
        const double luma = 1.164 * (row[x] - 16);
        const double cb = frame.data[1][(y / 2) * frame.linesize[1] + x / 2] - 128;
        const double cr = frame.data[2][(y / 2) * frame.linesize[2] + x / 2] - 128;
        // Clamping comes before rounding: 255.0 + 0.5 is still cut to 255, and no negative value
        // is rounded the wrong way.
        auto channel = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 255.0) + 0.5); };
        return Colour{channel(luma + 1.596 * cr), channel(luma - 0.392 * cb - 0.813 * cr), channel(luma + 2.017 * cb)};
    }
    default:
        // An unknown format has no colour. An empty optional equals no Colour, so CheckEveryPixel
        // fails at its first pixel, and CheckCentre reports the format.
        return std::nullopt;
    }
}

// Keeps the top five bits of each channel: 250 becomes 248, 60 becomes 56 and 200 stays 200.
Colour DroppingLowBits(Colour c) { return {c.r & 0xF8, c.g & 0xF8, c.b & 0xF8}; }

bool Near(Colour a, Colour b) {
    return std::abs(a.r - b.r) <= CENTRE_TOLERANCE && std::abs(a.g - b.g) <= CENTRE_TOLERANCE &&
           std::abs(a.b - b.b) <= CENTRE_TOLERANCE;
}

// Reports the first pixel that is wrong, if any.
void CheckEveryPixel(const VideoFacts& facts, const AVFrame& frame, int index) {
    for (int y = 0; y < facts.height; ++y) {
        for (int x = 0; x < facts.width; ++x) {
            Colour expected = Expected(x, y, index, facts.fps, facts.width);
            if (facts.pixels == Pixels::ExactRgb555) expected = DroppingLowBits(expected);
            if (PixelAt(frame, x, y) != expected) {
                ADD_FAILURE() << "frame " << index << " pixel (" << x << "," << y << ") is not "
                              << testing::PrintToString(expected);
                // Stopping here matters, as a shifted picture could otherwise give thousands of
                // failures for one frame of 19200 pixels.
                return;
            }
        }
    }
}

void CheckCentre(const VideoFacts& facts, const AVFrame& frame, int index) {
    const int x = facts.width / 2, y = facts.height / 2;
    const auto found = PixelAt(frame, x, y);
    ASSERT_TRUE(found) << "pixel format " << frame.format;
    const Colour expected = Expected(x, y, index, facts.fps, facts.width);
    EXPECT_TRUE(Near(*found, expected)) << "frame " << index << " centre " << testing::PrintToString(*found)
                                        << " is not near " << testing::PrintToString(expected);
}

void CheckPalette(const AVFrame& frame) {
    // data[1] is a palette only in this format, so a wrong format must leave the function before
    // the entries are read.
    ASSERT_EQ(frame.format, AV_PIX_FMT_PAL8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(PaletteEntry(frame, i), PALETTE[i]) << "palette entry " << i;
}

bool Checked(const VideoFacts& facts, int index) {
    if (facts.pixels != Pixels::Centre)
        return std::find(std::begin(EXACT_FRAMES), std::end(EXACT_FRAMES), index) != std::end(EXACT_FRAMES);
    for (int tenths : CENTRE_TENTHS) {
        // A moment counts only if it falls on a whole frame. At 15 frames a second the tenths 0,
        // 4, 8, 14, 18 are frames 0, 6, 12, 21, 27; at 25 they are 0, 10, 20, 35, 45.
        if (tenths * facts.fps % 10 == 0 && tenths * facts.fps / 10 == index) return true;
    }
    return false;
}

void CheckFrame(const VideoFacts& facts, const AVFrame& frame, int index) {
    SCOPED_TRACE("frame " + std::to_string(index));
    EXPECT_EQ(frame.width, facts.width);
    EXPECT_EQ(frame.height, facts.height);
    // The palette is checked in each frame, even in those whose pixels are not looked at.
    if (facts.palettised) CheckPalette(frame);
    // A frame of the wrong size has failed above already; going on would read pixels outside its
    // memory.
    if (frame.width != facts.width || frame.height != facts.height || !Checked(facts, index)) return;
    if (facts.pixels == Pixels::Centre) {
        CheckCentre(facts, frame, index);
    } else {
        CheckEveryPixel(facts, frame, index);
    }
}

// Decodes what the decoder has ready, counting frames (video) or samples (sound).
bool Drain(AVCodecContext& decoder, const VideoFacts& facts, std::int64_t& count) {
    const FramePtr frame(av_frame_alloc());
    for (;;) {
        // One packet may give no frame or several, so the loop runs until the decoder asks for
        // more input (EAGAIN) or has been emptied after the flush (AVERROR_EOF). Both are success;
        // any other negative result is a decoding error.
        const int result = avcodec_receive_frame(&decoder, frame.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
        if (result < 0) return false;
        if (decoder.codec_type == AVMEDIA_TYPE_VIDEO) {
            // The count before it is raised is the frame's index from 0, so it has to carry over
            // from one call to the next.
            CheckFrame(facts, *frame, static_cast<int>(count));
            ++count;
        } else {
            count += frame->nb_samples;
        }
        // Releases the picture or sound data but keeps the frame itself for the next turn.
        av_frame_unref(frame.get());
    }
}

class TestVideo : public testing::TestWithParam<VideoFacts> {};

TEST_P(TestVideo, HoldsTheFramesAndSoundItShould) {
    const VideoFacts& facts = GetParam();
    const std::string path = std::string(KORIVAN_TEST_VIDEO_DIR) + "/" + facts.name;
    AVFormatContext* opened = nullptr;
    // On failure avformat_open_input leaves nothing to free, so it is enough to hand the pointer
    // to InputPtr after this check.
    ASSERT_EQ(avformat_open_input(&opened, path.c_str(), nullptr, nullptr), 0) << path;
    const InputPtr input(opened);
    // Reads some packets ahead to fill in what the header does not tell; the duration and frame
    // rate below rely on it.
    ASSERT_GE(avformat_find_stream_info(input.get(), nullptr), 0);
    // The duration is in units of 1 / AV_TIME_BASE second: 30 frames at 15 a second should give
    // about 2000000 of them.
    EXPECT_NEAR(static_cast<double>(input->duration) / AV_TIME_BASE, static_cast<double>(facts.frames) / facts.fps,
                DURATION_TOLERANCE);

    const int videoIndex = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    ASSERT_GE(videoIndex, 0);
    const AVStream& videoStream = *input->streams[videoIndex];
    EXPECT_EQ(videoStream.codecpar->codec_id, facts.codec);
    // Compares the rates as fractions, so 30/2 would equal 15/1.
    EXPECT_EQ(av_cmp_q(videoStream.r_frame_rate, AVRational{facts.fps, 1}), 0);
    const DecoderPtr video = OpenDecoder(*videoStream.codecpar);
    ASSERT_TRUE(video);

    const int soundIndex = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    // This fails both for a missing sound and for one that should not be there. Past it,
    // soundIndex is valid whenever facts.sound is set.
    ASSERT_EQ(soundIndex >= 0, facts.sound.has_value());
    DecoderPtr sound;
    if (facts.sound) {
        const AVCodecParameters& parameters = *input->streams[soundIndex]->codecpar;
        EXPECT_EQ(parameters.codec_id, facts.sound->codec);
        EXPECT_EQ(parameters.sample_rate, facts.sound->samplesPerSecond);
        EXPECT_EQ(parameters.ch_layout.nb_channels, facts.sound->channels);
        sound = OpenDecoder(parameters);
        ASSERT_TRUE(sound);
    }

    std::int64_t frames = 0, samples = 0;
    const PacketPtr packet(av_packet_alloc());
    // The end of the file and a read error both end the loop; a file cut short then shows in the
    // frame count.
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index == videoIndex) {
            ASSERT_GE(avcodec_send_packet(video.get(), packet.get()), 0);
            // Emptying the decoder after each packet is what lets it accept the next one;
            // otherwise a send could be refused with EAGAIN.
            ASSERT_TRUE(Drain(*video, facts, frames));
        } else if (sound && packet->stream_index == soundIndex) {
            ASSERT_GE(avcodec_send_packet(sound.get(), packet.get()), 0);
            ASSERT_TRUE(Drain(*sound, facts, samples));
        }
        // The packet is reused, so its data must be let go before the next read fills it.
        av_packet_unref(packet.get());
    }
    // A null packet tells the decoder that the input has ended. Decoders may hold frames back, as
    // MPEG video does to put pictures in order, and without this flush the last ones would be
    // missing from the count.
    ASSERT_GE(avcodec_send_packet(video.get(), nullptr), 0);
    ASSERT_TRUE(Drain(*video, facts, frames));
    EXPECT_EQ(frames, facts.frames);
    if (sound) {
        ASSERT_GE(avcodec_send_packet(sound.get(), nullptr), 0);
        ASSERT_TRUE(Drain(*sound, facts, samples));
        // With a padding of 0, as for PCM, the two bounds ask for the exact number; for the MP2
        // sound they allow 88200 to 89352.
        EXPECT_GE(samples, facts.sound->samples);
        EXPECT_LE(samples, facts.sound->samples + facts.sound->padding);
    }
}

// The test library allows letters, digits and underscores in these names, so raw8.avi becomes
// raw8_avi.
std::string FileName(const testing::TestParamInfo<VideoFacts>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Files, TestVideo, testing::ValuesIn(VIDEOS), FileName);

// A picture of indices 0..7 in runs of 1 to 6 (a fixed seed), with one row of a single index
// longer than a run can be.
videos::Picture Mottled(int width, int height) {
    videos::Picture picture{width, height, {}};
    // The standard fixes the numbers this generator gives for a seed, and taking remainders keeps
    // them the same with any library, which a distribution object would not promise.
    std::minstd_rand random(1991);
    while (picture.indices.size() < static_cast<std::size_t>(width * height)) {
        const auto index = static_cast<std::uint8_t>(random() % 8);
        picture.indices.insert(picture.indices.end(), 1 + random() % 6, index);
    }
    // The last run may go up to five indices past the end, so the surplus is cut off. Runs also
    // carry over from one row to the next.
    picture.indices.resize(static_cast<std::size_t>(width * height));
    // The top row becomes a single index. A run's length is one byte, at most 255, so a width of
    // 301 has to be split, for instance into 255 and 46.
    std::fill_n(picture.indices.begin(), width, 3);
    return picture;
}

// A picture of 4 x 4 blocks each of two indices in a pattern of a fixed seed.
videos::Picture TwoIndexBlocks(int width, int height) {
    // The width and height must be multiples of 4: the loops fill whole blocks and would write
    // past the picture otherwise.
    videos::Picture picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height))};
    std::minstd_rand random(1992);
    for (int top = 0; top < height; top += 4) {
        for (int left = 0; left < width; left += 4) {
            const auto a = static_cast<std::uint8_t>(random() % 8);
            // The step from a is 1 to 7, modulo 8, so b can never equal a: with a = 6 and a
            // remainder of 3, b is 10 % 8 = 2.
            const auto b = static_cast<std::uint8_t>((a + 1 + random() % 7) % 8);
            for (int y = top; y < top + 4; ++y)
                for (int x = left; x < left + 4; ++x)
                    picture.indices[static_cast<std::size_t>(y * width + x)] = random() % 2 ? a : b;
        }
    }
    return picture;
}

// The indices FFmpeg's decoder for `codec` reads from one 8-bit frame, top row first.
std::vector<std::uint8_t> DecodedIndices(AVCodecID codec, int width, int height, const std::vector<std::uint8_t>& bytes) {
    // Any failure gives an empty list, which cannot equal the indices of a picture and so fails
    // the caller's comparison.
    const AVCodec* found = avcodec_find_decoder(codec);
    if (!found) return {};
    const DecoderPtr decoder(avcodec_alloc_context3(found));
    const PacketPtr packet(av_packet_alloc());
    const FramePtr frame(av_frame_alloc());
    if (!decoder || !packet || !frame) return {};
    // There is no file here to tell the decoder these things, so they are set by hand before it
    // opens. The 8 bits select the palettised form of the codec.
    decoder->width = width;
    decoder->height = height;
    decoder->bits_per_coded_sample = 8;
    if (avcodec_open2(decoder.get(), found, nullptr) < 0) return {};
    // av_new_packet also allocates the padding past the data that FFmpeg's decoders require; a
    // pointer to the vector's own bytes would lack it.
    if (av_new_packet(packet.get(), static_cast<int>(bytes.size())) < 0) return {};
    std::copy(bytes.begin(), bytes.end(), packet->data);
    packet->flags |= AV_PKT_FLAG_KEY;
    if (avcodec_send_packet(decoder.get(), packet.get()) < 0) return {};
    if (avcodec_receive_frame(decoder.get(), frame.get()) < 0) return {};
    std::vector<std::uint8_t> indices;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = frame->data[0] + static_cast<std::ptrdiff_t>(y) * frame->linesize[0];
        // The rows are copied one by one because linesize may include padding; width bytes of each
        // belong to the picture.
        indices.insert(indices.end(), row, row + width);
    }
    return indices;
}

TEST(Rle8Encoder, FfmpegReadsBackAPictureOfShortAndLongRuns) {
    // The width is above 255, so the single-index top row is longer than one run can be, and it is
    // odd, so rows do not end on an even count.
    const videos::Picture picture = Mottled(301, 9);
    const auto encoded = videos::EncodeRle8(picture);
    ASSERT_TRUE(encoded);
    EXPECT_EQ(DecodedIndices(AV_CODEC_ID_MSRLE, picture.width, picture.height, *encoded), picture.indices);
}

TEST(Video1Encoder, FfmpegReadsBackAPictureOfTwoIndexBlocks) {
    // 24 x 16 makes 6 x 4 whole blocks.
    const videos::Picture picture = TwoIndexBlocks(24, 16);
    const auto encoded = videos::EncodeVideo1Palettised(picture);
    ASSERT_TRUE(encoded);
    EXPECT_EQ(DecodedIndices(AV_CODEC_ID_MSVIDEO1, picture.width, picture.height, *encoded), picture.indices);
}

TEST(Video1Encoder, RefusesWhatItCannotCode) {
    videos::Picture threeIndices = TwoIndexBlocks(8, 8);
    // At a width of 8, positions 9, 10 and 11 are columns 1 to 3 of the second row, all inside the
    // top left block, which now holds at least three different indices.
    threeIndices.indices[9] = 0;
    threeIndices.indices[10] = 1;
    threeIndices.indices[11] = 2;
    EXPECT_FALSE(videos::EncodeVideo1Palettised(threeIndices));
    // The 48 indices fit 6 x 8 exactly, so the width, which is not a multiple of 4, is the reason
    // for the refusal.
    EXPECT_FALSE(videos::EncodeVideo1Palettised(videos::Picture{6, 8, std::vector<std::uint8_t>(48)}));
}

TEST(FrameEncoders, RefusePicturesThatAreNotWhole) {
    const videos::Picture tooFewIndices{8, 8, std::vector<std::uint8_t>(60)};
    // The first picture has 60 of its 64 indices; this one has all 64, but each is 8, one past the
    // last palette index, 7.
    const videos::Picture indexPastThePalette{8, 8, std::vector<std::uint8_t>(64, 8)};
    for (const videos::Picture& picture : {tooFewIndices, indexPastThePalette}) {
        EXPECT_FALSE(videos::EncodeRle8(picture));
        EXPECT_FALSE(videos::EncodeVideo1Palettised(picture));
    }
}

}  // namespace
