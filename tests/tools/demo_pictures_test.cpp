// The demo title's gallery pictures: the tool writes exactly the files kept in the title's folder,
// so they can be made again; each kept file has the form the title relies on (depth or interlace,
// size, a colour table of its own with black first and no more colours than a palette display
// leaves free); and independent readers, giflib for GIF and SDL2 for BMP, find in each file
// exactly the indices and table the painters made.
#include <SDL2/SDL.h>
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "tests/support/temp_folder.h"
#include "tools/demo_pictures/demo_pictures.h"

namespace {

using demo_pictures::IndexedPicture;
using demo_pictures::Rgb;

// What the title expects of each file.
struct BitmapFacts {
    const char* name;
    int width, height;
    int bitsPerPixel;
    std::size_t tableEntries;
};
struct GifFacts {
    const char* name;
    int width, height;
    std::size_t tableEntries;
    bool interlaced;
};

constexpr BitmapFacts BITMAPS[] = {
    {"NEBULA.BMP", 640, 480, 8, 236},
    {"MOON.BMP", 480, 360, 4, 16},
};
constexpr GifFacts GIFS[] = {
    {"MILKYWAY.GIF", 640, 480, 256, true},
    {"COMET.GIF", 576, 432, 64, false},
    {"SKYCHART.GIF", 640, 480, 32, false},
};

constexpr std::size_t MOST_DISTINCT_COLOURS = 236;  // 256 less the display's 20 static colours
constexpr std::uintmax_t LARGEST_FILE = 320 * 1024;

std::filesystem::path Kept(const char* name) { return std::filesystem::path(KORIVAN_DEMO_TITLE) / name; }

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::uint32_t Field(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    return value;
}

struct ToolRun {
    int status = -1;
    std::string errors;  // what it wrote on stderr
};

ToolRun RunTool(const std::string& arguments) {
    const std::string command = std::string("'") + KORIVAN_DEMO_PICTURES + "' " + arguments + " 2>&1 >/dev/null";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.errors += buffer;
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The painter's picture for a file, painted when first asked for; an empty picture when there is
// no such painter or the font cannot be opened.
const IndexedPicture& Painted(const std::string& name) {
    static std::map<std::string, IndexedPicture> painted;
    static const auto lettering = demo_pictures::Lettering::Open(KORIVAN_DEMO_PICTURE_FONT);
    auto found = painted.find(name);
    if (found != painted.end()) return found->second;
    IndexedPicture& picture = painted[name];
    for (const auto& p : demo_pictures::DemoPictures()) {
        if (p.fileName == name && lettering) picture = p.paint(*lettering);
    }
    return picture;
}

void ExpectFitsAPaletteDisplay(const std::vector<Rgb>& table) {
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table[0], (Rgb{0, 0, 0})) << "entry 0 is black";
    std::set<std::uint32_t> distinct;
    for (Rgb c : table) distinct.insert(static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b);
    EXPECT_LE(distinct.size(), MOST_DISTINCT_COLOURS);
}

std::vector<Rgb> BmpTable(const std::string& bytes) {
    std::vector<Rgb> table;
    const std::uint32_t entries = Field(bytes, 46, 4);
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::size_t at = 54 + 4 * i;
        table.push_back(Rgb{static_cast<std::uint8_t>(bytes.at(at + 2)), static_cast<std::uint8_t>(bytes.at(at + 1)),
                            static_cast<std::uint8_t>(bytes.at(at))});
    }
    return table;
}

// giflib's reading of a file: screen size, global table, the first image's flag and indices.
struct GiflibReading {
    bool ok = false;
    int width = 0, height = 0;
    bool interlaced = false;
    std::vector<Rgb> table;
    std::vector<std::uint8_t> indices;
};

// Hands giflib the bytes of a file held in memory.
struct MemoryReader {
    const std::string* bytes;
    std::size_t at = 0;

    static int Read(GifFileType* gif, GifByteType* into, int wanted) {
        auto* reader = static_cast<MemoryReader*>(gif->UserData);
        const std::size_t count = std::min(static_cast<std::size_t>(wanted), reader->bytes->size() - reader->at);
        std::copy_n(reader->bytes->data() + reader->at, count, into);
        reader->at += count;
        return static_cast<int>(count);
    }
};

GiflibReading ReadWithGiflib(const std::string& bytes) {
    GiflibReading out;
    MemoryReader reader{&bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, MemoryReader::Read, &error);
    if (gif == nullptr) return out;
    // DGifSlurp stores an interlaced image's rows in picture order.
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount == 1 && gif->SColorMap != nullptr) {
        const SavedImage& image = gif->SavedImages[0];
        out.ok = image.ImageDesc.Left == 0 && image.ImageDesc.Top == 0 && image.ImageDesc.ColorMap == nullptr;
        out.width = gif->SWidth;
        out.height = gif->SHeight;
        out.interlaced = image.ImageDesc.Interlace;
        for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
            const GifColorType& c = gif->SColorMap->Colors[i];
            out.table.push_back(Rgb{c.Red, c.Green, c.Blue});
        }
        const std::size_t count = static_cast<std::size_t>(image.ImageDesc.Width) * static_cast<std::size_t>(image.ImageDesc.Height);
        out.indices.assign(image.RasterBits, image.RasterBits + count);
    }
    DGifCloseFile(gif, &error);
    return out;
}

TEST(DemoPictures, ToolWritesExactlyTheKeptFiles) {
    testsupport::TempFolder out;
    const ToolRun run = RunTool("'" + out.Path().string() + "' '" + KORIVAN_DEMO_PICTURE_FONT + "'");
    ASSERT_EQ(run.status, 0) << run.errors;
    std::set<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(out.Path())) written.insert(entry.path().filename().string());
    std::set<std::string> expected;
    for (const auto& e : BITMAPS) expected.insert(e.name);
    for (const auto& e : GIFS) expected.insert(e.name);
    EXPECT_EQ(written, expected);
    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        const std::string made = ReadBytes(out / name);
        const std::string kept = ReadBytes(Kept(name.c_str()));
        EXPECT_FALSE(kept.empty());
        EXPECT_TRUE(made == kept) << "the kept file differs from the tool's: run demo_pictures titles/starvale-demo FONT";
    }
}

TEST(DemoPictures, RefusesAMissingFontOrFolderAndBadArguments) {
    testsupport::TempFolder out;
    const std::string folder = "'" + out.Path().string() + "'";
    const std::string font = std::string("'") + KORIVAN_DEMO_PICTURE_FONT + "'";
    for (const std::string& arguments :
         {folder + " '" + (out / "no_such_font.ttf").string() + "'", "'" + (out / "no_such_folder").string() + "' " + font, folder}) {
        SCOPED_TRACE(arguments);
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.errors.find("demo_pictures"), std::string::npos) << "a line on stderr says why";
    }
}

TEST(DemoPictures, BitmapsHaveTheirDepthSizeAndOwnTable) {
    for (const BitmapFacts& e : BITMAPS) {
        SCOPED_TRACE(e.name);
        const std::string bytes = ReadBytes(Kept(e.name));
        ASSERT_GE(bytes.size(), 54u);
        EXPECT_LE(bytes.size(), LARGEST_FILE);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(Field(bytes, 2, 4), bytes.size());
        EXPECT_EQ(Field(bytes, 14, 4), 40u) << "a Windows 3.0 information header";
        EXPECT_EQ(Field(bytes, 18, 4), static_cast<std::uint32_t>(e.width));
        EXPECT_EQ(Field(bytes, 22, 4), static_cast<std::uint32_t>(e.height)) << "positive: rows bottom-up";
        EXPECT_EQ(Field(bytes, 28, 2), static_cast<std::uint32_t>(e.bitsPerPixel));
        EXPECT_EQ(Field(bytes, 30, 4), 0u) << "BI_RGB";
        EXPECT_EQ(Field(bytes, 46, 4), e.tableEntries) << "biClrUsed: the entries written";
        EXPECT_EQ(Field(bytes, 10, 4), 54 + 4 * e.tableEntries) << "the rows follow the table";
        ASSERT_GE(bytes.size(), 54 + 4 * e.tableEntries);
        ExpectFitsAPaletteDisplay(BmpTable(bytes));
    }
}

TEST(DemoPictures, GifsHaveTheirSizeInterlaceAndOwnTable) {
    for (const GifFacts& e : GIFS) {
        SCOPED_TRACE(e.name);
        const std::string bytes = ReadBytes(Kept(e.name));
        EXPECT_LE(bytes.size(), LARGEST_FILE);
        EXPECT_EQ(bytes.substr(0, 6), "GIF89a");
        const GiflibReading gif = ReadWithGiflib(ReadBytes(Kept(e.name)));
        ASSERT_TRUE(gif.ok);
        EXPECT_EQ(gif.width, e.width);
        EXPECT_EQ(gif.height, e.height);
        EXPECT_EQ(gif.interlaced, e.interlaced);
        EXPECT_EQ(gif.table.size(), e.tableEntries);
        ExpectFitsAPaletteDisplay(gif.table);
    }
}

TEST(DemoPictures, GifsDecodeWithGiflibToThePaintedIndices) {
    for (const GifFacts& e : GIFS) {
        SCOPED_TRACE(e.name);
        const IndexedPicture& painted = Painted(e.name);
        ASSERT_TRUE(painted.IsWhole());
        const GiflibReading gif = ReadWithGiflib(ReadBytes(Kept(e.name)));
        ASSERT_TRUE(gif.ok);
        EXPECT_TRUE(gif.table == painted.colours);
        EXPECT_TRUE(gif.indices == painted.indices);
    }
}

// Every length of picture ends the compressed stream at a different point of the code table:
// just before, at and after each widening of the codes, and around the clear code that empties a
// full table. Each must decode to exactly what was encoded.
TEST(DemoPictures, GifEncoderAgreesWithGiflibWhereverTheStreamEnds) {
    struct Sweep {
        int colours;
        int firstLength, lastLength;
    };
    // With 4 colours the codes widen from 3 bits to 10 over these lengths; random bytes, nearly a
    // code each, fill the 12-bit table at about 3950.
    for (const Sweep sweep : {Sweep{4, 1, 700}, Sweep{256, 3850, 4100}}) {
        std::uint32_t state = 12345;
        std::vector<std::uint8_t> indices;
        for (int i = 0; i < sweep.lastLength; ++i) {
            state = state * 1664525u + 1013904223u;
            indices.push_back(static_cast<std::uint8_t>((state >> 16) % static_cast<std::uint32_t>(sweep.colours)));
        }
        for (int length = sweep.firstLength; length <= sweep.lastLength; ++length) {
            IndexedPicture picture{length, 1, std::vector<Rgb>(static_cast<std::size_t>(sweep.colours), Rgb{}),
                                   std::vector<std::uint8_t>(indices.begin(), indices.begin() + length)};
            const auto bytes = demo_pictures::EncodeFile(picture, demo_pictures::FileForm::GifSequential);
            ASSERT_TRUE(bytes.has_value());
            const GiflibReading gif = ReadWithGiflib(std::string(bytes->begin(), bytes->end()));
            ASSERT_TRUE(gif.ok) << sweep.colours << " colours, " << length << " pixels";
            ASSERT_TRUE(gif.indices == picture.indices) << sweep.colours << " colours, " << length << " pixels";
        }
    }
}

TEST(DemoPictures, BitmapsReadWithSdlToThePaintedIndices) {
    for (const BitmapFacts& e : BITMAPS) {
        SCOPED_TRACE(e.name);
        const IndexedPicture& painted = Painted(e.name);
        ASSERT_TRUE(painted.IsWhole());
        SDL_Surface* surface = SDL_LoadBMP(Kept(e.name).c_str());
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        // SDL2 widens 4-bit rows to a byte a pixel, keeping the table.
        const SDL_Palette* palette = surface->format->palette;
        ASSERT_EQ(surface->format->BitsPerPixel, 8);
        ASSERT_NE(palette, nullptr);
        std::vector<Rgb> table;
        for (int i = 0; i < palette->ncolors; ++i) table.push_back(Rgb{palette->colors[i].r, palette->colors[i].g, palette->colors[i].b});
        std::vector<std::uint8_t> indices;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            indices.insert(indices.end(), row, row + surface->w);
        }
        EXPECT_EQ(surface->w, painted.width);
        EXPECT_EQ(surface->h, painted.height);
        SDL_FreeSurface(surface);
        EXPECT_TRUE(table == painted.colours);
        EXPECT_TRUE(indices == painted.indices);
    }
}

}  // namespace
