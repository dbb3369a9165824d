// screenshot_test.cpp: screenshots read back with libpng equal the framebuffer: an indexed PNG
// carrying the system palette on the palette device, RGB elsewhere; and the checksum helper.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "dib_builder.h"
#include "gdi_fixture.h"

using namespace gdi_test;
using platform::DisplayMode;
using platform::Machine;

namespace {

struct ReadBack {
    int width = 0, height = 0, colourType = -1;
    std::vector<std::uint8_t> pixels;  // as stored: indices or RGB
    std::vector<png_color> palette;
};

ReadBack ReadPng(const std::filesystem::path& path) {
    ReadBack out;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return out;
    // The low-level reader, so the stored colour type and palette are seen as written.
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        return ReadBack{};
    }
    png_init_io(png, file);
    png_read_info(png, info);
    out.width = static_cast<int>(png_get_image_width(png, info));
    out.height = static_cast<int>(png_get_image_height(png, info));
    out.colourType = png_get_color_type(png, info);
    png_colorp colours = nullptr;
    int count = 0;
    if (png_get_PLTE(png, info, &colours, &count)) out.palette.assign(colours, colours + count);
    std::size_t rowBytes = png_get_rowbytes(png, info);
    out.pixels.resize(rowBytes * out.height);
    std::vector<png_bytep> rows;
    for (int y = 0; y < out.height; ++y) rows.push_back(out.pixels.data() + rowBytes * y);
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return out;
}

void DrawSomething(HDC hdc) {
    TestDib dib = MakeDib(24, 50, 40, {}, [](int x, int y) { return static_cast<std::uint32_t>(x * 5 << 16 | y * 6 << 8 | 77); });
    SetDIBitsToDevice(hdc, 300, 200, 50, 40, 0, 0, 0, 40, dib.bits.data(), dib.Info(), DIB_RGB_COLORS);
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    RECT r{10, 10, 60, 30};
    FillRect(hdc, &r, brush);
    DeleteObject(brush);
}

}  // namespace

TEST(Screenshot, ReadsBackAsTheFramebuffer) {
    static const struct {
        const char* name;
        DisplayMode mode;
        int colourType;
    } cases[] = {
        {"palette device: indexed with the system palette", DisplayMode::Palette256, PNG_COLOR_TYPE_PALETTE},
        {"true colour: RGB", DisplayMode::TrueColor, PNG_COLOR_TYPE_RGB},
        {"16 colours: RGB", DisplayMode::Colors16, PNG_COLOR_TYPE_RGB},
    };
    auto path = std::filesystem::temp_directory_path() / ("gdi_screenshot_" + std::to_string(::getpid()) + ".png");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Machine machine(Display(c.mode));
        HDC hdc = OpenScreenDC();
        if (c.mode == DisplayMode::Palette256) {
            // A realised palette, so the PNG's palette is not just the static colours.
            std::vector<std::uint8_t> block(4 + 4 * 64);
            auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
            lp->palVersion = 0x300;
            lp->palNumEntries = 64;
            for (int i = 0; i < 64; ++i) {
                block[4 + 4 * i] = static_cast<std::uint8_t>(i * 4);
                block[5 + 4 * i] = 33;
                block[6 + 4 * i] = static_cast<std::uint8_t>(200 - i);
            }
            HPALETTE palette = CreatePalette(lp);
            SelectPalette(hdc, palette, FALSE);
            RealizePalette(hdc);
        }
        DrawSomething(hdc);
        ASSERT_TRUE(platform::gdi::WriteScreenshotPng(path));
        ReadBack png = ReadPng(path);
        ASSERT_EQ(png.width, 640);
        ASSERT_EQ(png.height, 480);
        EXPECT_EQ(png.colourType, c.colourType);
        platform::gdi::ScreenImage screen = platform::gdi::ScreenToRgb();
        int wrong = 0;
        if (c.colourType == PNG_COLOR_TYPE_PALETTE) {
            ASSERT_EQ(png.palette.size(), 256u);
            PALETTEENTRY system[256];
            GetSystemPaletteEntries(hdc, 0, 256, system);
            for (int i = 0; i < 256; ++i) {
                wrong += png.palette[i].red != system[i].peRed || png.palette[i].green != system[i].peGreen ||
                         png.palette[i].blue != system[i].peBlue;
            }
            for (int y = 0; y < 480; ++y) {
                for (int x = 0; x < 640; ++x) wrong += png.pixels[y * 640 + x] != platform::gdi::ScreenPixelIndex(x, y);
            }
        } else {
            wrong += png.pixels != screen.rgb;
        }
        EXPECT_EQ(wrong, 0);
        platform::gdi::CloseWindowDC(hdc);
    }
    std::filesystem::remove(path);
}

TEST(Screenshot, UnwritablePathIsRefused) {
    Machine machine(Display(DisplayMode::TrueColor));
    EXPECT_FALSE(platform::gdi::WriteScreenshotPng("/nonexistent/folder/shot.png"));
    EXPECT_TRUE(HasError(machine.Get(), "screenshot"));
}

TEST(ScreenChecksum, SeesPixelsInsideItsRectangleOnly) {
    Machine machine(Display(DisplayMode::TrueColor));
    HDC hdc = OpenScreenDC();
    RECT area{100, 100, 120, 110};
    RECT empty{5, 5, 5, 5};
    std::uint32_t before = platform::gdi::ScreenChecksum(area);
    EXPECT_EQ(platform::gdi::ScreenChecksum(empty), platform::gdi::ScreenChecksum(RECT{700, 700, 800, 800}));
    PatBlt(hdc, 120, 100, 5, 10, WHITENESS);  // just beside it
    EXPECT_EQ(platform::gdi::ScreenChecksum(area), before);
    PatBlt(hdc, 119, 109, 1, 1, WHITENESS);  // its last pixel
    EXPECT_NE(platform::gdi::ScreenChecksum(area), before);
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(119, 109), RGB(255, 255, 255));
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(640, 0), CLR_INVALID);
    EXPECT_EQ(platform::gdi::ScreenPixelIndex(0, 0), -1);  // true colour keeps no indices
    platform::gdi::CloseWindowDC(hdc);
}
