// gif_decoder_test.cpp: the GIF reader, image decoder and LZW row decoder on files written here:
// bitmap depth and colour table, row packing, interlacing, the LZW corner cases (a code not yet
// in the table, a full table, an early end code, data that runs out), what the reader refuses,
// and DrawGifFile on the screen (placement, palette hand-over, result).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/korivan/pictures/decoded_gif.h"
#include "tests/korivan/pictures/gif_builder.h"
#include "tests/korivan/pictures/gif_decoding_fixture.h"
#include "korivan/host/library_state.h"
#include "korivan/pictures/gif_image.h"
#include "korivan/pictures/gif_reader.h"
#include "korivan/pictures/gif_renderer.h"
#include "tests/korivan/pictures/picture_fixture.h"

namespace {

using picture_test::DecodedGif;
using picture_test::GifSpec;
using picture_test::LiteralCodes;
using picture_test::MakeGif;

std::vector<int> Pattern(int count, int modulo) {
    std::vector<int> pixels;
    for (int i = 0; i < count; ++i) pixels.push_back((i * 5 + i / 7) % modulo);
    return pixels;
}

// A small image of the given codes: 4 x 2 unless told otherwise.
GifSpec SmallGif(std::vector<int> codes, int globalBits = 1, int codeSize = 2, std::string extensions = {}) {
    GifSpec g;
    g.codes = std::move(codes);
    g.globalBits = globalBits;
    g.codeSize = codeSize;
    g.extensions = std::move(extensions);
    return g;
}

class GifDecoderTest : public picture_test::GifDecodingTest {};

TEST_F(GifDecoderTest, DepthAndColourTableFollowTheCodeSizeAndTheFileTable) {
    struct Case {
        int tableBits, codeSize;
        WORD bitCount, entries;
        int fileColours;
    };
    const Case cases[] = {
        {0, 2, 4, 16, 2},     // 2 colours: nibbles like 16, entries 2.. grey
        {1, 2, 4, 16, 4},
        {2, 3, 4, 16, 8},
        {3, 4, 4, 16, 16},
        {4, 5, 8, 256, 32},   // 32 colours: 8 bits, entries 32.. grey
        {7, 8, 8, 256, 256},
        {0, 8, 8, 256, 2},    // 2 colours announced with 8-bit codes
        {7, 4, 4, 16, 256},   // a 256-entry table with 4-bit codes: its first 16 entries
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("table bits " + std::to_string(c.tableBits) + ", code size " + std::to_string(c.codeSize));
        GifSpec g;
        g.width = 5;
        g.height = 3;
        g.globalBits = c.tableBits;
        g.codeSize = c.codeSize;
        std::vector<int> pixels = Pattern(15, std::min(c.fileColours, 1 << c.codeSize));
        g.codes = LiteralCodes(c.codeSize, pixels);
        DecodedGif d = Decode(MakeGif(g));
        ASSERT_TRUE(d.loaded);
        EXPECT_EQ(d.header.biBitCount, c.bitCount);
        EXPECT_EQ(d.header.biClrUsed, c.entries);
        EXPECT_EQ(d.header.biSizeImage, ((5u * c.bitCount + 31) / 32 * 4) * 3);
        ASSERT_EQ(d.table.size(), c.entries);
        for (int i = 0; i < c.entries; ++i) {
            RGBQUAD want = i < c.fileColours ? RGBQUAD{picture_test::Blue(i), picture_test::Green(i), picture_test::Red(i), 0}
                                             : RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
            EXPECT_EQ(std::memcmp(&d.table[i], &want, 4), 0) << "entry " << i;
        }
        EXPECT_EQ(d.indices, pixels);
    }
}

TEST_F(GifDecoderTest, LocalTableWinsOverTheGlobalOne) {
    GifSpec g;
    g.globalBits = 7;
    g.localBits = 1;
    g.codes = LiteralCodes(2, {0, 1, 2, 3, 3, 2, 1, 0});
    DecodedGif d = Decode(MakeGif(g));
    ASSERT_TRUE(d.loaded);
    EXPECT_EQ(d.table[3].rgbRed, picture_test::Red(3));
    EXPECT_EQ(d.table[4].rgbRed, 4) << "a 4-entry local table: entry 4 is grey";
}

TEST_F(GifDecoderTest, InterlacedImageHasTheRowsOfItsTwin) {
    for (int height : {1, 2, 3, 5, 8, 9, 13, 30}) {
        SCOPED_TRACE(height);
        std::vector<int> rows(static_cast<std::size_t>(height) * 3);
        for (int r = 0; r < height; ++r) {
            for (int x = 0; x < 3; ++x) rows[r * 3 + x] = (r * 3 + x) % 16;
        }
        // In the file an interlaced image stores rows 0, 8, 16... then 4, 12... then 2, 6... then odd rows.
        std::vector<int> stored;
        for (auto [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
            for (int r = first; r < height; r += step) stored.insert(stored.end(), rows.begin() + r * 3, rows.begin() + r * 3 + 3);
        }
        GifSpec g;
        g.width = 3;
        g.height = height;
        g.globalBits = 3;
        g.codeSize = 4;
        g.codes = LiteralCodes(4, rows);
        DecodedGif plain = Decode(MakeGif(g));
        g.interlaced = true;
        g.codes = LiteralCodes(4, stored);
        DecodedGif interlaced = Decode(MakeGif(g));
        ASSERT_TRUE(plain.loaded && interlaced.loaded);
        EXPECT_EQ(plain.indices, rows);
        EXPECT_EQ(interlaced.indices, rows);
    }
}

TEST_F(GifDecoderTest, CodeNotYetInTheTableIsThePreviousStringAndItsFirstByte) {
    // clear, 1, then 6 (the next free code: "1 1"), then 6 again is known: "1 1", then 7 = "1 1 1".
    GifSpec g;
    g.width = 8;
    g.height = 1;
    g.codes = {4, 1, 6, 6, 7, 5};
    DecodedGif d = Decode(MakeGif(g));
    ASSERT_TRUE(d.loaded);
    EXPECT_EQ(d.indices, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1}));
}

TEST_F(GifDecoderTest, FullTableKeepsTwelveBitCodesAndAddsNoEntries) {
    // 3839 literals fill entries 258..4095 (entry 258 + j is literal j then literal j + 1); the
    // codes after them are 12 bits wide, and a literal there must not overwrite any entry.
    std::vector<int> literals = Pattern(3839 + 50, 256);
    std::vector<int> codes = {256};
    codes.insert(codes.end(), literals.begin(), literals.end());
    codes.push_back(258 + 10);
    codes.push_back(4095);
    codes.push_back(257);
    std::vector<int> want = literals;
    want.insert(want.end(), {literals[10], literals[11], literals[3837], literals[3838]});
    GifSpec g;
    g.globalBits = 7;
    g.codeSize = 8;
    g.width = static_cast<int>(want.size());
    g.height = 1;
    g.codes = codes;
    DecodedGif d = Decode(MakeGif(g));
    ASSERT_TRUE(d.loaded);
    EXPECT_EQ(d.indices, want);
}

TEST_F(GifDecoderTest, EndCodeBeforeTheLastPixelLeavesTheRestInColourZero) {
    GifSpec g;
    g.width = 3;
    g.height = 3;
    g.globalBits = 3;
    g.codeSize = 4;
    g.codes = LiteralCodes(4, {9, 8, 7, 6});
    DecodedGif d = Decode(MakeGif(g));
    ASSERT_TRUE(d.loaded);
    EXPECT_EQ(d.indices, (std::vector<int>{9, 8, 7, 6, 0, 0, 0, 0, 0}));
}

TEST_F(GifDecoderTest, DataThatEndsBeforeTheEndCodeAndTheLastPixelIsAReadError) {
    std::string codes = picture_test::PackCodes(2, {4, 1, 2, 3});
    GifSpec g;
    g.width = 4;
    g.height = 4;
    g.data = picture_test::SubBlocks(codes);  // a zero-length block after three pixels
    EXPECT_FALSE(Decode(MakeGif(g)).loaded);
    std::string file = MakeGif(SmallGif(LiteralCodes(2, Pattern(8, 4))));
    for (std::size_t cut : {file.size() - 3, file.size() - 5, std::size_t{30}, std::size_t{20}}) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(Decode(file.substr(0, cut)).loaded);
    }
    // Data that holds every pixel needs no end code: nothing past the last pixel is read.
    g.width = 3;
    g.height = 1;
    EXPECT_TRUE(Decode(MakeGif(g)).loaded);
}

// The file is left just past the last sub-block the codes taken needed, or where the read that
// found the data ended left it, whatever follows; the first case reads its end code.
TEST_F(GifDecoderTest, DecodingLeavesTheFilePastTheLastSubBlockItsCodesNeeded) {
    std::string codes = picture_test::PackCodes(4, LiteralCodes(4, {9, 8, 7, 6}));  // six 5-bit codes
    ASSERT_EQ(codes.size(), 4u);
    std::string oneByteBlocks;
    for (char c : codes) oneByteBlocks += std::string(1, '\x01') + c;
    const std::string junk("\x01\x55\x01\x55\0", 5);
    static const struct {
        const char* name;
        int width, height;
        std::string data;
        DWORD cut;       // file bytes after the data's start kept; 0: all
        LONG result;
        DWORD position;  // after the data's start
    } cases[] = {
        {"end code in the fourth block", 3, 3, oneByteBlocks + junk, 0, 0, 8},
        {"last pixel in the third block", 3, 1, oneByteBlocks + junk, 0, 0, 6},
        {"zero-length block after two", 3, 3, oneByteBlocks.substr(0, 4) + std::string(1, '\0') + junk, 0,
         GIF_SHORT_READ, 5},
        {"file ends inside a block", 3, 3, std::string(1, '\x04') + codes + junk, 3, GIF_SHORT_READ, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GifSpec g;
        g.width = c.width;
        g.height = c.height;
        g.globalBits = 3;
        g.codeSize = 4;
        g.data = c.data;
        std::string file = MakeGif(g);
        DWORD dataStart = static_cast<DWORD>(file.size() - c.data.size() - 1);
        if (c.cut != 0) file.resize(dataStart + c.cut);
        folder.Write("PIC.GIF", file);
        GifReaderContext context{};
        std::strcpy(context.path, "PIC.GIF");
        context.requests = GIF_REQ_OPEN | GIF_REQ_HEADER;
        ASSERT_EQ(ServeGifRequests(&context, nullptr), 0);
        ASSERT_EQ(context.imageDataPosition, dataStart);
        context.requests = GIF_REQ_DECODE;
        std::vector<BYTE> bitmap(static_cast<std::size_t>(DecodeGifImage(&context, nullptr)));
        context.size = static_cast<DWORD>(bitmap.size());
        EXPECT_EQ(DecodeGifImage(&context, bitmap.data()), c.result);
        EXPECT_EQ(context.dataEndPosition, dataStart + c.position);
        context.requests = GIF_REQ_CLOSE;
        ServeGifRequests(&context, nullptr);
    }
}

TEST_F(GifDecoderTest, ReaderRefusesWhatItCannotServe) {
    std::string good = MakeGif(SmallGif(LiteralCodes(2, Pattern(8, 4))));
    ASSERT_TRUE(Decode(good).loaded);
    auto changed = [&good](std::size_t at, char value) {
        std::string s = good;
        s[at] = value;
        return s;
    };
    const std::pair<const char*, std::string> refused[] = {
        {"signature", changed(0, 'J')},
        {"version letter", changed(5, 'b')},
        {"separator", changed(25, '!')},
        {"code size 1", changed(35, 1)},
        {"code size 12", changed(35, 12)},
        {"no width", changed(30, 0)},
        {"no colour table", MakeGif(SmallGif(LiteralCodes(2, Pattern(8, 4)), -1))},
        {"graphic control extension first",
         MakeGif(SmallGif(LiteralCodes(2, Pattern(8, 4)), 1, 2, std::string("!\xF9\x04\x01\0\0\0\0", 8)))},
        {"ends in its colour table", good.substr(0, 15)},
        {"ends in the descriptor", good.substr(0, 25)},
        {"empty", ""},
    };
    for (const auto& [name, bytes] : refused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Decode(bytes).loaded);
    }
    // Version 87a passes like 89a: only the last letter is looked at.
    EXPECT_TRUE(Decode(changed(4, '7')).loaded);
}

TEST_F(GifDecoderTest, ColourTableSizeIsAnsweredWithoutReading) {
    folder.Write("PIC.GIF", MakeGif(SmallGif(LiteralCodes(5, Pattern(8, 32)), 4, 5)));
    GifReaderContext context{};
    std::strcpy(context.path, "PIC.GIF");
    context.requests = GIF_REQ_OPEN | GIF_REQ_HEADER;
    ASSERT_EQ(ServeGifRequests(&context, nullptr), 0);
    EXPECT_NE(context.file, 0);
    EXPECT_EQ(context.realColourCount, 32);
    context.requests = GIF_REQ_COLOUR_TABLE;
    EXPECT_EQ(ServeGifRequests(&context, nullptr), 1024);
    EXPECT_EQ(context.size, 1024u);
    context.requests = GIF_REQ_CLOSE;
    EXPECT_EQ(ServeGifRequests(&context, nullptr), 0);
    EXPECT_EQ(context.file, 0);
    std::strcpy(context.path, "NONE.GIF");
    context.requests = GIF_REQ_OPEN;
    EXPECT_EQ(ServeGifRequests(&context, nullptr), GIF_CANNOT_OPEN);
}

// ---- On the screen ----

TEST_F(GifDecoderTest, DrawnCentredWithItsPaletteHandedToTheInstance) {
    GifSpec g;
    g.width = 700;
    g.height = 3;
    g.globalBits = 7;
    g.codeSize = 8;
    g.codes = LiteralCodes(8, Pattern(2100, 256));
    folder.Write("WIDE.GIF", MakeGif(g));
    machine.Fill(RGB(0, 0, 200));
    ASSERT_EQ(DrawGifFile(machine.Window(), machine.Dc(), "wide.gif"), 1);
    HPALETTE palette = InstanceSlot().picturePalette;
    ASSERT_NE(palette, 0);
    EXPECT_EQ(picture_test::PaletteSize(palette), 256u);
    EXPECT_EQ(picture_test::PaletteColour(palette, 5), RGB(picture_test::Red(5), picture_test::Green(5), picture_test::Blue(5)));
    // x = (640 - 700) >> 1 = -30: pixel 30 of the row is at the left edge; y = 238.
    int index = Pattern(2100, 256)[30];
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(0, 238), picture_test::PaletteColour(palette, static_cast<UINT>(index)));
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(0, 237), RGB(0, 0, 0)) << "the area is black around the picture";
    EXPECT_EQ(machine.LeakedBlocks(), 0);
}

TEST_F(GifDecoderTest, FilesNotDrawnReportZeroOnBlack) {
    folder.Write("EXT.GIF", MakeGif(SmallGif(LiteralCodes(2, Pattern(8, 4)), 1, 2, std::string("!\xFE\x01x\0", 5))));
    for (const char* name : {"EXT.GIF", "MISSING.GIF"}) {
        SCOPED_TRACE(name);
        machine.Fill(RGB(0, 0, 200));
        EXPECT_EQ(DrawGifFile(machine.Window(), machine.Dc(), name), 0);
        EXPECT_EQ(platform::gdi::ScreenPixelRgb(320, 240), RGB(0, 0, 0));
        EXPECT_EQ(platform::gdi::ScreenPixelRgb(0, 0), RGB(0, 0, 0));
        EXPECT_EQ(InstanceSlot().picturePalette, 0);
    }
    folder.Write("OK.GIF", MakeGif(SmallGif(LiteralCodes(2, Pattern(8, 4)))));
    platform::kernel::FailNextAllocations(1);
    EXPECT_EQ(DrawGifFile(machine.Window(), machine.Dc(), "OK.GIF"), 0);
    EXPECT_EQ(machine.LeakedBlocks(), 0);
}

}  // namespace
