// picture_render_test.cpp: `korivan-player render`: a BMP or GIF file (lower-case names too)
// drawn centred on a black 640 x 480 screen and written as a PNG, on each display; a refused
// file gives status 1 with the library's own message (naming the picture as the title saw it,
// C:\NAME) and no PNG. The pictures are our own small fixtures (tests/data/pictures/README.md).
#include "player/render/picture_render.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/base/upper_case.h"
#include "tests/support/png_image.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::DisplayMode;

struct Png : testsupport::RgbImage {
    std::uint32_t Pixel(int x, int y) const {
        const std::uint8_t* p = &rgb[3 * (static_cast<std::size_t>(y) * width + x)];
        return (p[0] << 16) | (p[1] << 8) | p[2];
    }
};

bool ReadPng(const std::filesystem::path& file, Png& out) { return testsupport::ReadPngAsRgb(file, out); }

std::filesystem::path CopyFixture(const testsupport::TempFolder& folder, const char* from, const char* to) {
    std::filesystem::path target = folder / to;
    std::filesystem::copy_file(std::filesystem::path(KORIVAN_TEST_DATA) / "pictures" / from, target);
    return target;
}

TEST(RenderPicture, DrawsLowerCaseBmpAndGifNamesCentredOnBlackOnEveryDisplay) {
    testsupport::TempFolder folder;
    struct Case {
        const char* from;
        const char* to;
        int width, height;
        std::uint32_t topLeft;  // the picture's first pixel, in its own colour
    };
    const Case cases[] = {
        {"two-tone.bmp", "white black.bmp", 127, 64, 0xFFFFFF},
        {"night-sky.gif", "night sky.gif", 64, 64, 0x10133E},
    };
    for (const Case& c : cases) {
        std::filesystem::path picture = CopyFixture(folder, c.from, c.to);
        for (DisplayMode display : {DisplayMode::Palette256, DisplayMode::TrueColor, DisplayMode::Colors16}) {
            SCOPED_TRACE(std::string(c.to) + " on display " + std::to_string(static_cast<int>(display)));
            std::filesystem::path out = folder / "out.png";
            std::string message;
            ASSERT_EQ(player::RenderPicture(picture, out, display, message), 0) << message;
            Png png;
            ASSERT_TRUE(ReadPng(out, png));
            ASSERT_EQ(png.width, 640);
            ASSERT_EQ(png.height, 480);
            int left = (640 - c.width) >> 1, top = (480 - c.height) >> 1;
            EXPECT_EQ(png.Pixel(left - 1, top), 0u) << "black around the picture";
            EXPECT_EQ(png.Pixel(0, 0), 0u);
            EXPECT_EQ(png.Pixel(639, 479), 0u);
            // 16 colours show the nearest VGA colour; the other displays the picture's own.
            if (display != DisplayMode::Colors16) {
                EXPECT_EQ(png.Pixel(left, top), c.topLeft);
            } else {
                int lit = 0;
                for (int y = top; y < top + c.height; ++y) {
                    for (int x = left; x < left + c.width; ++x) lit += png.Pixel(x, y) != 0;
                }
                EXPECT_GT(lit, c.width * c.height / 4);
            }
            std::filesystem::remove(out);
        }
    }
}

TEST(RenderPicture, PaletteDisplayShowsThePictureInItsOwnColours) {
    testsupport::TempFolder folder;
    std::filesystem::path picture = CopyFixture(folder, "many-colours.bmp", "pal8.bmp");
    std::filesystem::path out = folder / "out.png";
    std::string message;
    Png palette, truecolour;
    ASSERT_EQ(player::RenderPicture(picture, out, DisplayMode::Palette256, message), 0);
    ASSERT_TRUE(ReadPng(out, palette));
    ASSERT_EQ(player::RenderPicture(picture, out, DisplayMode::TrueColor, message), 0);
    ASSERT_TRUE(ReadPng(out, truecolour));
    // 252 colours fit the 236 free entries only in part: most pixels keep their exact colour.
    int same = 0;
    for (int y = 208; y < 272; ++y) {
        for (int x = 256; x < 383; ++x) same += palette.Pixel(x, y) == truecolour.Pixel(x, y);
    }
    EXPECT_GT(same, 127 * 64 * 3 / 4);
}

TEST(RenderPicture, RefusedFileGivesTheLibraryMessageAndNoPicture) {
    testsupport::TempFolder folder;
    std::filesystem::path rle = CopyFixture(folder, "rle8.bmp", "rle.bmp");
    std::filesystem::path extension = CopyFixture(folder, "comment-first.gif", "comment.gif");
    for (const std::filesystem::path& picture : {rle, extension, folder / "missing.gif", folder / "notes.txt"}) {
        SCOPED_TRACE(picture.string());
        std::string message;
        EXPECT_EQ(player::RenderPicture(picture, folder / "out.png", DisplayMode::Palette256, message), 1);
        std::string dosName = "C:\\" + platform::base::ToUpperAscii(picture.filename().string());
        EXPECT_EQ(message, "The bitmap file " + dosName + " could not be loaded and displayed.");
        EXPECT_FALSE(std::filesystem::exists(folder / "out.png"));
    }
}

TEST(RenderPicture, UnwritableOutputIsReported) {
    testsupport::TempFolder folder;
    std::filesystem::path picture = CopyFixture(folder, "bands-4bit.bmp", "pal4.bmp");
    std::string message;
    EXPECT_EQ(player::RenderPicture(picture, folder / "no/such/folder/out.png", DisplayMode::TrueColor, message), 1);
    EXPECT_NE(message.find("out.png"), std::string::npos);
}

}  // namespace
