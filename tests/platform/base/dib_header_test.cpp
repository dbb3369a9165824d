// dib_header_test.cpp: the DIB header reader takes what the caller's limits allow, answers the
// layout the rows need, and says why it refuses anything else.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/base/dib_header.h"

namespace platform::base {
namespace {

// The fields of a BITMAPINFOHEADER that the reader looks at.
struct Header {
    std::uint32_t size = 40;
    std::int32_t width = 10;
    std::int32_t height = 5;
    std::uint16_t bitCount = 8;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
};

std::vector<std::uint8_t> Bytes(const Header& h) {
    std::vector<std::uint8_t> out(40, 0);
    auto put = [&out](std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    put(0, h.size, 4);
    put(4, static_cast<std::uint32_t>(h.width), 4);
    put(8, static_cast<std::uint32_t>(h.height), 4);
    put(12, 1, 2);  // planes
    put(14, h.bitCount, 2);
    put(16, h.compression, 4);
    put(32, h.coloursUsed, 4);
    return out;
}

constexpr std::uint32_t DEPTHS_1_4_8 = DibDepth(1) | DibDepth(4) | DibDepth(8);
constexpr std::uint32_t DEPTHS_1_4_8_24 = DEPTHS_1_4_8 | DibDepth(24);
constexpr DibLimits CUT{DIB_LARGEST_SIDE, DEPTHS_1_4_8_24, SurplusColours::CutToDepth};
constexpr DibLimits CUT_NO_24{DIB_LARGEST_SIDE, DEPTHS_1_4_8, SurplusColours::CutToDepth};
constexpr DibLimits REFUSE{16384, DEPTHS_1_4_8_24, SurplusColours::RefuseAboveLargestTable};

TEST(DibHeader, TakesWhatTheLimitsAllowWithItsLayout) {
    static const struct {
        const char* name;
        DibLimits limits;
        Header header;
        std::int32_t height;
        bool topDown;
        std::uint32_t rowBytes, tableEntries, imageBytes;
    } rows[] = {
        {"smallest", CUT, {40, 1, 1, 1, 0, 0}, 1, false, 4, 2, 4},
        {"largest side", CUT, {40, 32767, -32767, 1, 0, 0}, 32767, true, 4096, 2, 4096u * 32767},
        {"4-bit row padded", CUT, {40, 9, 2, 4, 0, 0}, 2, false, 8, 16, 16},
        {"24 bits: no table unless used", CUT, {40, 3, 2, 24, 0, 0}, 2, false, 12, 0, 24},
        {"24 bits with a table", REFUSE, {40, 3, 2, 24, 0, 100}, 2, false, 12, 100, 24},
        {"colours used below the depth", CUT, {40, 4, 4, 8, 0, 20}, 4, false, 4, 20, 16},
        {"surplus cut to the depth", CUT, {40, 4, 4, 4, 0, 300}, 4, false, 4, 16, 16},
        {"surplus kept up to 256", REFUSE, {40, 4, 4, 4, 0, 256}, 4, false, 4, 256, 16},
        {"top-down", REFUSE, {40, 16384, -2, 8, 0, 0}, 2, true, 16384, 256, 32768},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::uint8_t> bytes = Bytes(row.header);
        ByteCursor in = MakeCursor(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        DibLayout layout;
        ASSERT_EQ(ReadDibHeader(in, row.limits, layout), DibProblem::None);
        EXPECT_EQ(layout.width, row.header.width);
        EXPECT_EQ(layout.height, row.height);
        EXPECT_EQ(layout.topDown, row.topDown);
        EXPECT_EQ(layout.bitCount, row.header.bitCount);
        EXPECT_EQ(layout.rowBytes, row.rowBytes);
        EXPECT_EQ(layout.tableEntries, row.tableEntries);
        EXPECT_EQ(layout.imageBytes, row.imageBytes);
        EXPECT_EQ(in.left, 0u) << "the whole header is read";
    }
}

TEST(DibHeader, RefusesWithTheReason) {
    static const struct {
        const char* name;
        DibLimits limits;
        Header header;
        DibProblem expect;
    } rows[] = {
        {"core header", CUT, {12, 10, 5, 8, 0, 0}, DibProblem::HeaderSize},
        {"larger header", CUT, {124, 10, 5, 8, 0, 0}, DibProblem::HeaderSize},
        {"RLE 8", CUT, {40, 10, 5, 8, 1, 0}, DibProblem::Compression},
        {"no depth", CUT, {40, 10, 5, 0, 0, 0}, DibProblem::BitCount},
        {"16 bits", CUT, {40, 10, 5, 16, 0, 0}, DibProblem::BitCount},
        {"24 bits not taken", CUT_NO_24, {40, 10, 5, 24, 0, 0}, DibProblem::BitCount},
        {"depth beyond a mask", CUT, {40, 10, 5, 0xFFFF, 0, 0}, DibProblem::BitCount},
        {"zero width", CUT, {40, 0, 5, 8, 0, 0}, DibProblem::Width},
        {"negative width", CUT, {40, -3, 5, 8, 0, 0}, DibProblem::Width},
        {"width past 32767", CUT, {40, 32768, 5, 8, 0, 0}, DibProblem::Width},
        {"width past the caller's side", REFUSE, {40, 16385, 5, 8, 0, 0}, DibProblem::Width},
        {"zero height", CUT, {40, 10, 0, 8, 0, 0}, DibProblem::Height},
        {"height past 32767", CUT, {40, 10, 32768, 8, 0, 0}, DibProblem::Height},
        {"top-down past 32767", CUT, {40, 10, -32768, 8, 0, 0}, DibProblem::Height},
        {"top-down past the caller's side", REFUSE, {40, 10, -16385, 8, 0, 0}, DibProblem::Height},
        {"colours past 256", REFUSE, {40, 10, 5, 8, 0, 257}, DibProblem::Colours},
        {"24-bit table past 256", REFUSE, {40, 10, 5, 24, 0, 0xFFFFFFFF}, DibProblem::Colours},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::uint8_t> bytes = Bytes(row.header);
        ByteCursor in = MakeCursor(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        DibLayout layout;
        layout.width = -1;
        EXPECT_EQ(ReadDibHeader(in, row.limits, layout), row.expect);
        EXPECT_EQ(layout.width, -1) << "nothing is written for a refused header";
    }
}

TEST(DibHeader, RefusesAShortHeader) {
    std::vector<std::uint8_t> bytes = Bytes(Header{});
    ByteCursor in = MakeCursor(bytes.data(), 39);
    DibLayout layout;
    EXPECT_EQ(ReadDibHeader(in, CUT, layout), DibProblem::ShortHeader);
}

}  // namespace
}  // namespace platform::base
