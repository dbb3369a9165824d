// media_parsers_test.cpp: the RIFF WAVE and AVI header readers on whole and damaged files built
// in the test: what they take from a good file, and the reason each kind of damage is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mmsystem/avi_header.h"
#include "platform/mmsystem/wave_file.h"
#include "tests/platform/mmsystem/media_builder.h"

namespace platform::mmsystem {
namespace {

using namespace testsupport;

WaveParse Parse(const std::string& bytes) {
    return ParseWave(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

AviParse ParseAvi(const std::string& bytes) {
    return ParseAviHeader(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                          static_cast<std::uint32_t>(bytes.size()));
}

const WaveFormat MONO8{};
const WaveFormat STEREO16{1, 2, 44100, 16};

std::string Fmt(const WaveFormat& f) { return Chunk("fmt ", FormatBody(f)); }

TEST(WaveParser, ReadsFormatAndWholeFramesOfData) {
    static const struct {
        const char* name;
        std::string file;
        WaveFormat format;
        std::size_t dataLength;
    } cases[] = {
        {"empty data chunk", Riff("WAVE", Fmt(MONO8) + Chunk("data", "")), MONO8, 0},
        {"8-bit mono", WaveFile(1000), MONO8, 11025},
        {"16-bit stereo", WaveFile(500, STEREO16), STEREO16, 22050 * 4},
        {"odd chunk before the format is padded",
         Riff("WAVE", Chunk("LIST", "abc") + Fmt(MONO8) + Chunk("data", "xyz")), MONO8, 3},
        {"a data chunk with half a frame keeps whole frames",
         Riff("WAVE", Fmt(STEREO16) + Chunk("data", std::string(10, '\0'))), STEREO16, 8},
        {"a longer format chunk (cbSize) is read past",
         Riff("WAVE", Chunk("fmt ", FormatBody(MONO8) + U16(0)) + Chunk("data", "ab")), MONO8, 2},
        {"bytes after the RIFF size are not part of it", WaveFile(10) + "trailing junk", MONO8, 110},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        WaveParse parse = Parse(row.file);
        ASSERT_EQ(parse.error, WaveError::None) << DescribeWaveError(parse.error);
        EXPECT_EQ(parse.format.channels, row.format.channels);
        EXPECT_EQ(parse.format.samplesPerSec, row.format.rate);
        EXPECT_EQ(parse.format.bitsPerSample, row.format.bits);
        EXPECT_EQ(parse.format.blockAlign, row.format.BlockAlign());
        EXPECT_EQ(parse.dataLength, row.dataLength);
    }
}

TEST(WaveParser, RefusesDamagedFilesWithTheirReason) {
    WaveFormat adpcm = MONO8;
    adpcm.tag = 2;
    WaveFormat threeChannels = MONO8;
    threeChannels.channels = 3;
    WaveFormat bits24 = MONO8;
    bits24.bits = 24;
    WaveFormat noRate = MONO8;
    noRate.rate = 0;
    WaveFormat tooFast = MONO8;
    tooFast.rate = 400000;
    std::string wrongAlign = FormatBody(STEREO16);
    wrongAlign[12] = 3;  // nBlockAlign of a 4-byte frame

    static const struct {
        const char* name;
        std::string file;
        WaveError expect;
    } cases[] = {
        {"empty", "", WaveError::Truncated},
        {"shorter than a RIFF header", WaveFile(100).substr(0, 11), WaveError::Truncated},
        {"not RIFF", "RIFX" + WaveFile(100).substr(4), WaveError::NotRiffWave},
        {"RIFF of another form", Riff("AVI ", Fmt(MONO8)), WaveError::NotRiffWave},
        {"truncated inside the data", WaveFile(100).substr(0, 60), WaveError::ChunkOverrun},
        {"data chunk beyond the end", Riff("WAVE", Fmt(MONO8) + ChunkClaiming("data", 5000, "abcd")),
         WaveError::ChunkOverrun},
        {"RIFF size of 0", "RIFF" + U32(0) + "WAVE", WaveError::ChunkOverrun},
        {"compressed", Riff("WAVE", Fmt(adpcm) + Chunk("data", "ab")), WaveError::NotPcm},
        {"format chunk too short", Riff("WAVE", Chunk("fmt ", FormatBody(MONO8).substr(0, 14)) + Chunk("data", "a")),
         WaveError::BadFormat},
        {"two format chunks", Riff("WAVE", Fmt(MONO8) + Fmt(MONO8) + Chunk("data", "a")), WaveError::BadFormat},
        {"wrong block size", Riff("WAVE", Chunk("fmt ", wrongAlign) + Chunk("data", "abcd")), WaveError::BadFormat},
        {"zero rate", Riff("WAVE", Fmt(noRate) + Chunk("data", "a")), WaveError::BadFormat},
        {"three channels", Riff("WAVE", Fmt(threeChannels) + Chunk("data", "abc")), WaveError::UnsupportedFormat},
        {"24-bit samples", Riff("WAVE", Fmt(bits24) + Chunk("data", "abc")), WaveError::UnsupportedFormat},
        {"absurd rate", Riff("WAVE", Fmt(tooFast) + Chunk("data", "a")), WaveError::UnsupportedFormat},
        {"data before the format", Riff("WAVE", Chunk("data", "ab") + Fmt(MONO8)), WaveError::NoFormat},
        {"no chunks", Riff("WAVE", ""), WaveError::NoFormat},
        {"format but no data", Riff("WAVE", Fmt(MONO8)), WaveError::NoData},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Parse(row.file).error, row.expect) << DescribeWaveError(Parse(row.file).error);
    }
}

TEST(WaveTiming, FramesBecomeMillisecondsRoundedUp) {
    EXPECT_EQ(FramesToMs(0, 11025), 0u);
    EXPECT_EQ(FramesToMs(11025, 11025), 1000u);
    EXPECT_EQ(FramesToMs(1, 11025), 1u);
    EXPECT_EQ(FramesToMs(16538, 11025), 1501u);  // 1.50004 s: the last frame is heard whole
    EXPECT_EQ(MsToFrames(1500, 22050), 33075u);
}

TEST(AviParser, ReadsFrameSizeCountAndRate) {
    AviParse parse = ParseAvi(AviFile({320, 240, 30, 50000}));
    ASSERT_EQ(parse.error, AviError::None) << DescribeAviError(parse.error);
    EXPECT_EQ(parse.header.width, 320u);
    EXPECT_EQ(parse.header.height, 240u);
    EXPECT_EQ(parse.header.frames, 30u);
    EXPECT_EQ(parse.header.microSecPerFrame, 50000u);
    EXPECT_FALSE(parse.header.hasAudio);
    EXPECT_EQ(parse.header.LengthMs(), 1500u);
    EXPECT_EQ(parse.header.FrameAt(1000), 20u);
    EXPECT_EQ(parse.header.FrameAt(99999), 30u);
}

TEST(AviParser, TakesTheRateFromTheVideoStreamWhenTheMainHeaderHasNone) {
    AviShape shape{160, 120, 10, 0};
    std::string strh = VideoStreamHeader(shape);
    strh.replace(20, 8, U32(1) + U32(10));  // dwScale 1, dwRate 10: ten frames a second
    std::string header = List("hdrl", Chunk("avih", AviMainHeader(shape)) + List("strl", Chunk("strh", strh)));
    AviParse parse = ParseAvi(Riff("AVI ", header));
    ASSERT_EQ(parse.error, AviError::None) << DescribeAviError(parse.error);
    EXPECT_EQ(parse.header.microSecPerFrame, 100000u);
    EXPECT_EQ(parse.header.LengthMs(), 1000u);
}

TEST(AviParser, RefusesDamagedHeadersWithTheirReason) {
    std::string good = AviFile();
    static const struct {
        const char* name;
        std::string file;
        AviError expect;
    } cases[] = {
        {"empty", "", AviError::Truncated},
        {"not RIFF", "RIFX" + good.substr(4), AviError::NotRiffAvi},
        {"a WAVE file", WaveFile(100), AviError::NotRiffAvi},
        {"RIFF size beyond the file", "RIFF" + U32(100000) + good.substr(8), AviError::ChunkOverrun},
        {"no header list", Riff("AVI ", List("movi", "")), AviError::NoHeader},
        {"header list without a main header", Riff("AVI ", List("hdrl", "")), AviError::NoHeader},
        {"no frames", AviFile({160, 120, 0, 66667}), AviError::BadHeader},
        {"zero width", AviFile({0, 120, 10, 66667}), AviError::BadHeader},
        {"absurd size", AviFile({100000, 120, 10, 66667}), AviError::BadHeader},
        {"no rate at all", Riff("AVI ", List("hdrl", Chunk("avih", AviMainHeader({160, 120, 10, 0})))),
         AviError::BadHeader},
        {"short main header", Riff("AVI ", List("hdrl", Chunk("avih", AviMainHeader({}).substr(0, 40)))),
         AviError::BadHeader},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        AviError error = ParseAvi(row.file).error;
        EXPECT_EQ(error, row.expect) << DescribeAviError(error);
    }
}

// Every prefix of a good file, and the file with each size field made absurd, held in a buffer
// of exactly its size, so that the sanitizers catch any read past the end.
TEST(MediaParsers, CutOrCorruptedFilesAreReadOnlyWithinTheirBytes) {
    const std::string wave = Riff("WAVE", Chunk("LIST", "odd") + Fmt(STEREO16) + Chunk("data", std::string(64, '\1')));
    const std::string avi = AviFile();
    for (const std::string* file : {&wave, &avi}) {
        std::vector<std::string> damaged;
        for (std::size_t cut = 0; cut < file->size(); ++cut) damaged.push_back(file->substr(0, cut));
        for (std::size_t at = 4; at + 4 <= file->size(); at += 2) {
            for (std::uint32_t absurd : {0u, 1u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
                std::string copy = *file;
                copy.replace(at, 4, U32(absurd));
                damaged.push_back(copy);
            }
        }
        for (const std::string& bytes : damaged) {
            std::vector<std::uint8_t> exact(bytes.begin(), bytes.end());
            const std::uint8_t* data = exact.empty() ? nullptr : exact.data();
            WaveParse parse = ParseWave(data, exact.size());
            if (parse.error == WaveError::None) {
                EXPECT_LE(parse.dataOffset + parse.dataLength, exact.size());
            }
            ParseAviHeader(data, exact.size(), static_cast<std::uint32_t>(exact.size()));
        }
    }
}

}  // namespace
}  // namespace platform::mmsystem
