// bmp_renderer_test.cpp: DrawBmpFile as a panel shows it: placement, palette hand-over, the
// single-pass and banded paths, files it refuses or draws partly, and the public BMP corpus
// against SDL2's own BMP reader (an independent decoder).
#include "korivan/pictures/bmp_renderer.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "korivan/host/library_state.h"
#include "platform/kernel/global_memory.h"
#include "tests/korivan/pictures/picture_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/corpus.h"

namespace {

using picture_test::PictureMachine;
using platform::DisplayMode;
using platform::gdi::ScreenPixelRgb;

void PutU16(std::string& s, std::size_t at, std::uint32_t v) {
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void PutU32(std::string& s, std::size_t at, std::uint32_t v) {
    PutU16(s, at, v & 0xFFFF);
    PutU16(s, at + 2, v >> 16);
}

// A BMP file, written here field by field.
struct BmpSpec {
    int width = 4;
    int height = 2;       // negative: rows stored top-down
    int bitCount = 8;
    int tableEntries = 256;
    std::uint32_t coloursUsed = 0;
    std::uint32_t headerSize = 40;
    std::uint32_t compression = 0;
    std::uint32_t gap = 0;  // bytes between the colour table and the rows
    std::function<COLORREF(int)> colour = [](int i) { return RGB(i, 255 - i, i / 2); };
    std::function<int(int x, int y)> pixel = [](int x, int y) { return (x + 3 * y) & 0xFF; };  // y from the top
};

std::string MakeBmp(const BmpSpec& b) {
    int rows = b.height < 0 ? -b.height : b.height;
    std::uint32_t stride = (static_cast<std::uint32_t>(b.width) * b.bitCount + 31) / 32 * 4;
    std::uint32_t offset = 14 + b.headerSize + 4 * b.tableEntries + b.gap;
    std::string file(offset + stride * rows, '\0');
    file[0] = 'B';
    file[1] = 'M';
    PutU32(file, 2, static_cast<std::uint32_t>(file.size()));
    PutU32(file, 10, offset);
    PutU32(file, 14, b.headerSize);
    PutU32(file, 18, static_cast<std::uint32_t>(b.width));
    PutU32(file, 22, static_cast<std::uint32_t>(b.height));
    PutU16(file, 26, 1);
    PutU16(file, 28, static_cast<std::uint32_t>(b.bitCount));
    PutU32(file, 30, b.compression);
    PutU32(file, 46, b.coloursUsed);
    for (int i = 0; i < b.tableEntries; ++i) {
        COLORREF c = b.colour(i);
        std::size_t at = 14 + b.headerSize + 4 * i;
        file[at] = static_cast<char>(GetBValue(c));
        file[at + 1] = static_cast<char>(GetGValue(c));
        file[at + 2] = static_cast<char>(GetRValue(c));
    }
    for (int r = 0; r < rows && b.bitCount <= 8; ++r) {  // deeper rows stay zero: such files are refused
        int y = b.height < 0 ? r : rows - 1 - r;  // the picture row stored r-th
        std::size_t row = offset + stride * r;
        for (int x = 0; x < b.width; ++x) {
            int v = b.pixel(x, y) & ((1 << b.bitCount) - 1);
            std::size_t bit = static_cast<std::size_t>(x) * b.bitCount;
            file[row + bit / 8] = static_cast<char>(file[row + bit / 8] | (v << (8 - b.bitCount - bit % 8)));
        }
    }
    return file;
}

class BmpRendererTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;

    WORD Draw(PictureMachine& m, const std::string& bytes, const char* name = "PIC.BMP") {
        folder.Write(name, bytes);
        return DrawBmpFile(m.Window(), m.Dc(), name);
    }
};

// Every pixel of the picture where it lands, and black around it, in true colour.
void ExpectPicture(const BmpSpec& b, int left, int top) {
    int rows = b.height < 0 ? -b.height : b.height;
    for (int y = 0; y < picture_test::PANEL_HEIGHT; ++y) {
        for (int x = 0; x < picture_test::PANEL_WIDTH; ++x) {
            int px = x - left, py = y - top;
            bool inside = px >= 0 && py >= 0 && px < b.width && py < rows;
            COLORREF want = 0;
            if (inside) {
                int index = b.pixel(px, py) & ((1 << b.bitCount) - 1);
                int entries = b.coloursUsed != 0 ? static_cast<int>(b.coloursUsed) : 1 << b.bitCount;
                want = index < entries && index < b.tableEntries ? b.colour(index) : RGB(0, 0, 0);
            }
            ASSERT_EQ(ScreenPixelRgb(x, y), want) << "at " << x << "," << y;
        }
    }
}

TEST_F(BmpRendererTest, FullScreenPictureIsDrawnAtTheOriginWithItsColours) {
    PictureMachine m(DisplayMode::TrueColor, folder.Path());
    BmpSpec b;
    b.width = 640;
    b.height = 480;
    b.pixel = [](int x, int y) { return (x / 3 + y) & 0xFF; };
    EXPECT_EQ(Draw(m, MakeBmp(b)), 1);
    ExpectPicture(b, 0, 0);
    EXPECT_EQ(m.LeakedBlocks(), 0);
}

TEST_F(BmpRendererTest, PicturesAreCentredAndCutEvenlyWhenLarger) {
    struct Case {
        int width, height, bitCount;
        int left, top;
    };
    const Case cases[] = {
        {101, 51, 8, 269, 214},     // odd excess: rounds down
        {700, 500, 4, -30, -10},    // larger: cut on all sides
        {641, 481, 1, -1, -1},      // one pixel larger: the arithmetic shift rounds down
        {33, 480, 8, 303, 0},
        {5, -7, 8, 317, 236},       // top-down rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        PictureMachine m(DisplayMode::TrueColor, folder.Path());
        m.Fill(RGB(0, 0, 200));
        BmpSpec b;
        b.width = c.width;
        b.height = c.height;
        b.bitCount = c.bitCount;
        b.tableEntries = 1 << c.bitCount;
        b.pixel = [](int x, int y) { return x * 7 + y * 13 + (x ^ y); };
        EXPECT_EQ(Draw(m, MakeBmp(b)), 1);
        ExpectPicture(b, c.left, c.top);
    }
}

TEST_F(BmpRendererTest, PaletteOfTheFileGoesToTheInstanceReplacingTheOldOne) {
    PictureMachine m(DisplayMode::Palette256, folder.Path());
    BmpSpec b;
    b.tableEntries = 16;
    b.coloursUsed = 16;
    b.pixel = [](int x, int y) { return x == 0 && y == 0 ? 20 : x + y; };  // 20: beyond the table
    ASSERT_EQ(Draw(m, MakeBmp(b)), 1);
    HPALETTE first = InstanceSlot().picturePalette;
    ASSERT_NE(first, 0);
    EXPECT_EQ(picture_test::PaletteSize(first), 16u);
    for (UINT i = 0; i < 16; ++i) EXPECT_EQ(picture_test::PaletteColour(first, i), b.colour(static_cast<int>(i)));
    EXPECT_EQ(ScreenPixelRgb(319, 239), b.colour(1));

    ASSERT_EQ(Draw(m, MakeBmp(b)), 1);
    HPALETTE second = InstanceSlot().picturePalette;
    EXPECT_NE(second, first);
    EXPECT_EQ(picture_test::PaletteSize(first), 0u) << "the old picture palette is deleted";
    EXPECT_EQ(m.LeakedBlocks(), 0);
}

TEST_F(BmpRendererTest, NoPaletteIsMadeWithoutTheLibraryPalette) {
    PictureMachine m(DisplayMode::TrueColor, folder.Path());
    InstanceSlot().picturePalette = NO_PALETTE_TO_REALISE;
    BmpSpec b;
    b.tableEntries = 16;
    b.coloursUsed = 16;
    b.pixel = [](int x, int y) { return x == 0 && y == 0 ? 20 : x + y; };
    EXPECT_EQ(Draw(m, MakeBmp(b)), 1);
    EXPECT_EQ(InstanceSlot().picturePalette, NO_PALETTE_TO_REALISE);
    // Entries past the file's 16 are zero in the bitmap information: black.
    EXPECT_EQ(ScreenPixelRgb(318, 239), RGB(0, 0, 0));
    EXPECT_EQ(ScreenPixelRgb(319, 239), b.colour(1));
}

TEST_F(BmpRendererTest, PanelWithoutInstanceStillShowsThePictureInItsColours) {
    PictureMachine m(DisplayMode::Palette256, folder.Path(), /*withInstance=*/false);
    BmpSpec b;
    b.colour = [](int i) { return i == 1 ? RGB(200, 40, 90) : RGB(0, 0, 0); };
    b.pixel = [](int, int) { return 1; };
    EXPECT_EQ(Draw(m, MakeBmp(b)), 1);
    EXPECT_EQ(ScreenPixelRgb(318, 239), RGB(200, 40, 90));
    EXPECT_EQ(InstanceSlot().picturePalette, 0);
}

TEST_F(BmpRendererTest, PictureTooBigForOneBlockIsDrawnInBandsTheSameWay) {
    // 16 MB of rows cannot be one block (the largest is 16 MB less 64 KB): bands of whole rows.
    PictureMachine m(DisplayMode::TrueColor, folder.Path());
    BmpSpec b;
    b.width = 32767;
    b.height = 1024;
    b.bitCount = 4;
    b.tableEntries = 16;
    b.pixel = [](int x, int y) { return (x / 5) ^ (y / 3); };
    EXPECT_EQ(Draw(m, MakeBmp(b)), 1);
    ExpectPicture(b, (640 - 32767) >> 1, (480 - 1024) >> 1);
    EXPECT_EQ(m.LeakedBlocks(), 0);
}

TEST_F(BmpRendererTest, OutOfMemoryDrawsNothingAndLeaksNothing) {
    PictureMachine m(DisplayMode::Palette256, folder.Path());
    m.Fill(RGB(0, 0, 200));
    std::uint32_t before = m.Checksum();
    folder.Write("PIC.BMP", MakeBmp(BmpSpec{}));
    platform::kernel::FailNextAllocations(1);
    EXPECT_EQ(DrawBmpFile(m.Window(), m.Dc(), "PIC.BMP"), 0);
    EXPECT_EQ(m.Checksum(), before);
    EXPECT_EQ(InstanceSlot().picturePalette, 0);
    EXPECT_EQ(m.LeakedBlocks(), 0);
}

TEST_F(BmpRendererTest, FilesTheRendererDoesNotTakeAreRefusedUntouched) {
    BmpSpec base;
    std::map<std::string, BmpSpec> refused;
    refused["core header"] = base, refused["core header"].headerSize = 12;
    refused["larger header"] = base, refused["larger header"].headerSize = 108;
    refused["run-length"] = base, refused["run-length"].compression = 1;
    refused["24 bits"] = base, refused["24 bits"].bitCount = 24, refused["24 bits"].tableEntries = 0;
    refused["2 bits"] = base, refused["2 bits"].bitCount = 2, refused["2 bits"].tableEntries = 4;
    refused["no width"] = base, refused["no width"].width = 0;
    refused["width beyond 16 bits"] = base, refused["width beyond 16 bits"].width = 65537;
    refused["height beyond 16 bits"] = base, refused["height beyond 16 bits"].height = 65538;
    for (const auto& [name, spec] : refused) {
        SCOPED_TRACE(name);
        PictureMachine m(DisplayMode::Palette256, folder.Path());
        m.Fill(RGB(0, 0, 200));
        std::uint32_t before = m.Checksum();
        std::string bytes = spec.width > 4096 || spec.height > 4096 ? MakeBmp(BmpSpec{}) : MakeBmp(spec);
        if (spec.width > 4096) PutU32(bytes, 18, static_cast<std::uint32_t>(spec.width));
        if (spec.height > 4096) PutU32(bytes, 22, static_cast<std::uint32_t>(spec.height));
        EXPECT_EQ(Draw(m, bytes), 0);
        EXPECT_EQ(m.Checksum(), before);
        EXPECT_EQ(InstanceSlot().picturePalette, 0);
        EXPECT_EQ(m.LeakedBlocks(), 0);
    }
    PictureMachine m(DisplayMode::Palette256, folder.Path());
    EXPECT_EQ(DrawBmpFile(m.Window(), m.Dc(), "MISSING.BMP"), 0);
    EXPECT_EQ(Draw(m, "BM"), 0);
}

TEST_F(BmpRendererTest, TableLongerThanTheBitsAllowAndGapBeforeTheRowsAreHonoured) {
    BmpSpec plain;
    plain.pixel = [](int x, int y) { return x * 50 + y * 9; };
    BmpSpec oversize = plain;  // 300 entries announced for 8 bits: 256 used, the rest skipped
    oversize.tableEntries = 300;
    oversize.coloursUsed = 300;
    BmpSpec gap = plain;
    gap.gap = 100;
    std::uint32_t want = 0;
    {
        PictureMachine m(DisplayMode::TrueColor, folder.Path());
        ASSERT_EQ(Draw(m, MakeBmp(plain)), 1);
        want = m.Checksum();
    }
    for (const BmpSpec* spec : {&oversize, &gap}) {
        PictureMachine m(DisplayMode::TrueColor, folder.Path());
        EXPECT_EQ(Draw(m, MakeBmp(*spec)), 1);
        EXPECT_EQ(m.Checksum(), want);
    }
}

// A file that ends early is drawn at its full height from a zero-filled buffer: what the file
// does not hold, inside a row or whole rows, shows colour 0 of its table, never black or stale
// bytes.
TEST_F(BmpRendererTest, WhatAFileThatEndsEarlyLacksShowsColourZero) {
    BmpSpec b;
    b.width = 8;
    b.height = 4;
    b.pixel = [](int, int) { return 7; };
    struct Case {
        const char* name;
        std::size_t cut;        // bytes taken off the end of the file
        bool sizeFieldOnly;     // the header's file size says so; the bytes are all there
        COLORREF topLeft, topRight, second, bottom;  // pixels (316, 238), (323, 238), (316, 239), (316, 241)
    };
    const Case cases[] = {
        {"the top row cut short", 3, false, b.colour(7), b.colour(0), b.colour(7), b.colour(7)},
        {"the two top rows missing", 16, false, b.colour(0), b.colour(0), b.colour(0), b.colour(7)},
        {"a byte count that ends inside the top row", 3, true, b.colour(7), b.colour(0), b.colour(7), b.colour(7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureMachine m(DisplayMode::TrueColor, folder.Path());
        m.Fill(RGB(0, 0, 200));
        std::string bytes = MakeBmp(b);
        if (c.sizeFieldOnly) {
            PutU32(bytes, 2, static_cast<std::uint32_t>(bytes.size() - c.cut));
        } else {
            bytes.resize(bytes.size() - c.cut);
        }
        EXPECT_EQ(Draw(m, bytes), 1);
        EXPECT_EQ(ScreenPixelRgb(316, 238), c.topLeft);
        EXPECT_EQ(ScreenPixelRgb(323, 238), c.topRight);
        EXPECT_EQ(ScreenPixelRgb(316, 239), c.second);
        EXPECT_EQ(ScreenPixelRgb(316, 241), c.bottom);
        EXPECT_EQ(m.LeakedBlocks(), 0);
    }
}

// The rows follow the colour table; the pixel offset only counts their bytes, so an offset that
// points inside the headers or the table draws the picture all the same.
TEST_F(BmpRendererTest, APixelOffsetInsideTheHeadersOnlyCountsTheBytes) {
    BmpSpec plain;
    std::uint32_t want = 0;
    {
        PictureMachine m(DisplayMode::TrueColor, folder.Path());
        ASSERT_EQ(Draw(m, MakeBmp(plain)), 1);
        want = m.Checksum();
    }
    for (std::uint32_t offset : {0u, 54u}) {
        SCOPED_TRACE(offset);
        std::string bytes = MakeBmp(plain);
        PutU32(bytes, 10, offset);
        PictureMachine m(DisplayMode::TrueColor, folder.Path());
        EXPECT_EQ(Draw(m, bytes), 1);
        EXPECT_EQ(m.Checksum(), want);
    }
}

// ---- The public corpus ----

// What SDL2 reads from a BMP file: the colour of each pixel, rows from the top.
struct IndependentPicture {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;
};

bool ReadWithSdl(const std::filesystem::path& file, IndependentPicture& out) {
    SDL_Surface* surface = SDL_LoadBMP(file.c_str());
    if (surface == nullptr) return false;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(surface);
    if (rgb == nullptr) return false;
    out.width = rgb->w;
    out.height = rgb->h;
    for (int y = 0; y < rgb->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch;
        for (int x = 0; x < rgb->w; ++x) out.pixels.push_back(RGB(row[3 * x], row[3 * x + 1], row[3 * x + 2]));
    }
    SDL_FreeSurface(rgb);
    return true;
}

std::vector<std::filesystem::path> CorpusFiles(const char* folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(picture_test::Corpus() / folder)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string DosName(const std::filesystem::path& file) {
    std::filesystem::path relative = std::filesystem::relative(file, picture_test::Corpus());
    std::string name = "C:\\" + relative.string();
    for (char& c : name) c = c == '/' ? '\\' : c;
    return name;
}

TEST(BmpCorpus, GoodFilesDrawExactlyWhatAnIndependentReaderGives) {
    KORIVAN_NEEDS_CORPUS();
    for (const auto& file : CorpusFiles("bmp/good")) {
        SCOPED_TRACE(file.filename().string());
        IndependentPicture want;
        ASSERT_TRUE(ReadWithSdl(file, want)) << SDL_GetError();
        PictureMachine m(DisplayMode::TrueColor, picture_test::Corpus());
        m.Fill(RGB(0, 0, 200));
        ASSERT_EQ(DrawBmpFile(m.Window(), m.Dc(), DosName(file).c_str()), 1);
        int left = (640 - want.width) >> 1, top = (480 - want.height) >> 1;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                bool inside = x >= left && y >= top && x < left + want.width && y < top + want.height;
                COLORREF expected = inside ? want.pixels[(y - top) * want.width + (x - left)] : RGB(0, 0, 0);
                ASSERT_EQ(ScreenPixelRgb(x, y), expected) << "at " << x << "," << y;
            }
        }
        EXPECT_EQ(m.LeakedBlocks(), 0);
    }
}

// Questionable and bad files: refused untouched, or drawn (partly) as their numbers allow.
TEST(BmpCorpus, QuestionableAndBadFilesAreRefusedOrDrawnSafely) {
    KORIVAN_NEEDS_CORPUS();
    const std::map<std::string, WORD> drawn = {
        // questionable: legal files of the kinds the renderer takes
        {"pal1p1.bmp", 1},           // one-entry table: index 1 is black
        {"pal8offs.bmp", 1},         // a gap before the rows: read from the pixel offset
        {"pal8oversizepal.bmp", 1},  // 300 entries announced: the first 256 used
        // bad: numbers the renderer does not rely on, or a short file drawn partly
        {"badbitssize.bmp", 1}, {"baddens1.bmp", 1}, {"baddens2.bmp", 1}, {"badfilesize.bmp", 1},
        {"badplanes.bmp", 1}, {"pal8badindex.bmp", 1}, {"shortfile.bmp", 1},
        {"badpalettesize.bmp", 1},  // a table of 0x12341234 entries: the first 256, the rows behind them
        {"mmap_error.bmp", 1},      // a pixel offset inside the colour table: the rows behind it
    };
    for (const char* folder : {"bmp/questionable", "bmp/bad"}) {
        for (const auto& file : CorpusFiles(folder)) {
            SCOPED_TRACE(file.filename().string());
            PictureMachine m(DisplayMode::Palette256, picture_test::Corpus());
            m.Fill(RGB(0, 0, 200));
            std::uint32_t before = m.Checksum();
            auto it = drawn.find(file.filename().string());
            WORD want = it != drawn.end() ? it->second : 0;
            EXPECT_EQ(DrawBmpFile(m.Window(), m.Dc(), DosName(file).c_str()), want);
            if (want == 0) {
                EXPECT_EQ(m.Checksum(), before);
            }
            EXPECT_EQ(m.LeakedBlocks(), 0);
        }
    }
}

TEST(BmpCorpus, VariantsOfOnePictureLookTheSame) {
    KORIVAN_NEEDS_CORPUS();
    auto checksum = [](const char* name) {
        PictureMachine m(DisplayMode::TrueColor, picture_test::Corpus());
        EXPECT_EQ(DrawBmpFile(m.Window(), m.Dc(), name), 1) << name;
        return m.Checksum();
    };
    std::uint32_t want = checksum("C:\\BMP\\GOOD\\PAL8.BMP");
    EXPECT_EQ(checksum("C:\\BMP\\GOOD\\PAL8TOPDOWN.BMP"), want);
    EXPECT_EQ(checksum("C:\\BMP\\QUESTIONABLE\\PAL8OFFS.BMP"), want);
    EXPECT_EQ(checksum("c:/bmp/good/pal8-0.bmp"), want);
}

}  // namespace
