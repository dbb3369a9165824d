// gif_crosscheck_test.cpp: the GIF reader against giflib, an independent decoder, over the public
// corpus: every good or quirky file our reader takes decodes to giflib's pixels and colour table
// for the first image; a file with extension blocks before its first image is refused, and the
// same file without them decodes as giflib decodes it; the reference indexes and palettes agree;
// damaged files are refused or decoded without a fault.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/korivan/pictures/decoded_gif.h"
#include "korivan/pictures/gif_renderer.h"
#include "tests/korivan/pictures/gif_decoding_fixture.h"
#include "tests/korivan/pictures/gif_leading_extensions.h"
#include "tests/korivan/pictures/picture_fixture.h"
#include "tests/support/corpus.h"

namespace {

using picture_test::DecodedGif;
using picture_test::HasLeadingExtension;
using picture_test::WithoutLeadingExtensions;

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// giflib's first image: its pixel indexes (rows from the top) and its colour map.
struct GiflibImage {
    bool ok = false;
    int width = 0, height = 0;
    std::vector<int> indices;
    std::vector<GifColorType> colours;
};

GiflibImage DecodeWithGiflib(const std::filesystem::path& file) {
    GiflibImage out;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(file.c_str(), &error);
    if (gif == nullptr) return out;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (DGifGetRecordType(gif, &record) == GIF_OK && record == EXTENSION_RECORD_TYPE) {
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif, &code, &block) != GIF_OK) break;
        while (block != nullptr && DGifGetExtensionNext(gif, &block) == GIF_OK) {
        }
    }
    if (record == IMAGE_DESC_RECORD_TYPE && DGifGetImageDesc(gif) == GIF_OK) {
        out.width = gif->Image.Width;
        out.height = gif->Image.Height;
        const ColorMapObject* map = gif->Image.ColorMap != nullptr ? gif->Image.ColorMap : gif->SColorMap;
        if (map != nullptr) out.colours.assign(map->Colors, map->Colors + map->ColorCount);
        std::vector<std::vector<GifPixelType>> rows(static_cast<std::size_t>(out.height),
                                                    std::vector<GifPixelType>(static_cast<std::size_t>(out.width)));
        std::vector<int> order;
        if (gif->Image.Interlace) {
            for (auto [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
                for (int r = first; r < out.height; r += step) order.push_back(r);
            }
        } else {
            for (int r = 0; r < out.height; ++r) order.push_back(r);
        }
        out.ok = true;
        for (int r : order) {
            if (DGifGetLine(gif, rows[r].data(), out.width) != GIF_OK) {
                out.ok = false;
                break;
            }
        }
        for (const auto& row : rows) out.indices.insert(out.indices.end(), row.begin(), row.end());
    }
    DGifCloseFile(gif, &error);
    return out;
}

std::vector<std::filesystem::path> Files(const char* folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(picture_test::Corpus() / folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Decode() is our reader; giflib's answer is read beside it.
class GifCrossCheck : public picture_test::GifDecodingTest {};

void ExpectSameImage(const DecodedGif& ours, const GiflibImage& theirs) {
    ASSERT_TRUE(theirs.ok);
    ASSERT_EQ(ours.width(), theirs.width);
    ASSERT_EQ(ours.height(), theirs.height);
    EXPECT_TRUE(ours.indices == theirs.indices);
    for (std::size_t i = 0; i < ours.table.size(); ++i) {
        const RGBQUAD& q = ours.table[i];
        if (i < theirs.colours.size()) {
            const GifColorType& c = theirs.colours[i];
            EXPECT_TRUE(q.rgbRed == c.Red && q.rgbGreen == c.Green && q.rgbBlue == c.Blue) << "entry " << i;
        } else {
            EXPECT_TRUE(q.rgbRed == i && q.rgbGreen == i && q.rgbBlue == i) << "entry " << i << " is grey";
        }
    }
}

TEST_F(GifCrossCheck, GoodAndQuirkyFilesDecodeAsGiflibDecodesThem) {
    KORIVAN_NEEDS_CORPUS();
    int compared = 0;
    for (const char* set : {"gif/good", "gif/quirky"}) {
        for (const auto& file : Files(set)) {
            SCOPED_TRACE(file.filename().string());
            std::string bytes = ReadBytes(file);
            DecodedGif asIs = Decode(bytes);
            if (HasLeadingExtension(bytes)) {
                EXPECT_FALSE(asIs.loaded) << "an extension block before the first image is refused";
                bytes = WithoutLeadingExtensions(bytes);
                asIs = Decode(bytes);
            }
            if (!asIs.loaded) continue;
            if (file.filename() == "issue_2811.gif") {
                // Code size 11, which giflib refuses (it takes 8 at most): nothing to compare with.
                EXPECT_EQ(asIs.header.biBitCount, 8);
                EXPECT_FALSE(DecodeWithGiflib(folder / "PIC.GIF").ok);
                continue;
            }
            ExpectSameImage(asIs, DecodeWithGiflib(folder / "PIC.GIF"));
            ++compared;
        }
    }
    EXPECT_GE(compared, 40);
}

TEST_F(GifCrossCheck, ReferenceIndexesAndPalettesAgree) {
    KORIVAN_NEEDS_CORPUS();
    const std::filesystem::path expected = picture_test::Corpus() / "gif/expected";
    for (const char* name : {"bricks-dither", "bricks-nodither", "bricks-gray"}) {
        SCOPED_TRACE(name);
        DecodedGif d = Decode(WithoutLeadingExtensions(ReadBytes(picture_test::Corpus() / "gif/good" / (std::string(name) + ".gif"))));
        ASSERT_TRUE(d.loaded);
        std::string indexes = ReadBytes(expected / (std::string(name) + ".indexes"));
        ASSERT_EQ(indexes.size(), d.indices.size());
        EXPECT_TRUE(std::equal(d.indices.begin(), d.indices.end(), indexes.begin(),
                               [](int a, char b) { return a == static_cast<unsigned char>(b); }));
        std::filesystem::path palette = expected / (std::string(name) + ".palette");
        if (!std::filesystem::exists(palette)) continue;
        std::string bgra = ReadBytes(palette);
        for (std::size_t i = 0; i < d.table.size(); ++i) {
            EXPECT_EQ(d.table[i].rgbBlue, static_cast<unsigned char>(bgra[4 * i]));
            EXPECT_EQ(d.table[i].rgbGreen, static_cast<unsigned char>(bgra[4 * i + 1]));
            EXPECT_EQ(d.table[i].rgbRed, static_cast<unsigned char>(bgra[4 * i + 2]));
        }
    }
    DecodedGif muybridge = Decode(WithoutLeadingExtensions(ReadBytes(picture_test::Corpus() / "gif/good/muybridge.gif")));
    std::string frame = ReadBytes(expected / "muybridge-frame-000.indexes");
    ASSERT_EQ(frame.size(), muybridge.indices.size());
    EXPECT_TRUE(std::equal(muybridge.indices.begin(), muybridge.indices.end(), frame.begin(),
                           [](int a, char b) { return a == static_cast<unsigned char>(b); }));
}

TEST_F(GifCrossCheck, InterlacedAndPlainHippopotamusAreOnePicture) {
    KORIVAN_NEEDS_CORPUS();
    DecodedGif plain = Decode(WithoutLeadingExtensions(ReadBytes(picture_test::Corpus() / "gif/good/hippopotamus.regular.gif")));
    DecodedGif interlaced =
        Decode(WithoutLeadingExtensions(ReadBytes(picture_test::Corpus() / "gif/good/hippopotamus.interlaced.gif")));
    ASSERT_TRUE(plain.loaded && interlaced.loaded);
    EXPECT_EQ(plain.indices, interlaced.indices);
}

// Damaged files: refused, or (those whose data ends with an end code) decoded with colour 0 for
// the missing pixels; never a fault, never a block left behind; DrawGifFile agrees.
TEST_F(GifCrossCheck, BadFilesAreRefusedOrDecodedSafely) {
    KORIVAN_NEEDS_CORPUS();
    const std::set<std::string> endEarly = {"pixel-data-none.gif", "pixel-data-not-enough.gif",
                                            "pixel-data-too-much-bad-lzw.gif"};
    for (const auto& file : Files("gif/bad")) {
        SCOPED_TRACE(file.filename().string());
        std::string bytes = ReadBytes(file);
        for (const std::string& variant : {bytes, WithoutLeadingExtensions(bytes)}) {
            DecodedGif d = Decode(variant);
            if (endEarly.count(file.filename().string()) != 0) {
                EXPECT_TRUE(d.loaded);
            }
            EXPECT_EQ(DrawGifFile(machine.Window(), machine.Dc(), "PIC.GIF"), d.loaded ? 1 : 0);
            EXPECT_EQ(machine.LeakedBlocks(), 0);
        }
    }
    // Colour 0 where the data ended with its end code.
    DecodedGif none = Decode(ReadBytes(picture_test::Corpus() / "gif/bad/pixel-data-none.gif"));
    ASSERT_TRUE(none.loaded);
    EXPECT_EQ(none.indices, std::vector<int>(4, 0));
}

}  // namespace
