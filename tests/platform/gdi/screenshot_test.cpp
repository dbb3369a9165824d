// screenshot_test.cpp: the screen as it is read out: screenshots read back with libpng equal the
// framebuffer (an indexed PNG carrying the system palette on the palette device, RGB elsewhere),
// the checksum helper, and what a window backend presents (32-bit pixels, the change counter).
#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <functional>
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

namespace {

HPALETTE PaletteOf(int count, BYTE green) {
    std::vector<std::uint8_t> block(4 + 4 * count);
    auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = static_cast<WORD>(count);
    for (int i = 0; i < count; ++i) {
        block[4 + 4 * i] = static_cast<std::uint8_t>(i * 3);
        block[5 + 4 * i] = green;
        block[6 + 4 * i] = static_cast<std::uint8_t>(250 - i);
    }
    return CreatePalette(lp);
}

}  // namespace

TEST(ScreenPresenter, WordsShowWhatThePixelsShow) {
    for (DisplayMode mode : {DisplayMode::Palette256, DisplayMode::TrueColor, DisplayMode::Colors16}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Machine machine(Display(mode));
        HDC hdc = OpenScreenDC();
        HPALETTE palette = PaletteOf(40, 90);
        SelectPalette(hdc, palette, FALSE);
        RealizePalette(hdc);
        DrawSomething(hdc);
        std::vector<std::uint32_t> words{1, 2, 3};
        platform::gdi::ScreenToRgb(words);
        ASSERT_EQ(words.size(), static_cast<std::size_t>(platform::gdi::ScreenWidth() * platform::gdi::ScreenHeight()));
        int wrong = 0;
        for (int y = 0; y < 480; y += 3) {
            for (int x = 0; x < 640; x += 3) {
                COLORREF c = platform::gdi::ScreenPixelRgb(x, y);
                std::uint32_t expect = static_cast<std::uint32_t>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c);
                wrong += words[static_cast<std::size_t>(y) * 640 + x] != expect;
            }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(words[static_cast<std::size_t>(20) * 640 + 30], 0xFF0000u);  // inside the red rectangle
        SelectPalette(hdc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
        DeleteObject(palette);
        platform::gdi::CloseWindowDC(hdc);
    }
}

TEST(ScreenPresenter, GenerationMovesOnlyWhenTheScreenMayLookDifferent) {
    Machine machine(Display(DisplayMode::Palette256));
    HDC hdc = OpenScreenDC();
    HDC hidden = OpenDC(0x5001, POINT{0, 0}, {});  // a window with nothing visible
    HPALETTE a = PaletteOf(30, 90);
    HPALETTE b = PaletteOf(30, 170);
    std::vector<std::uint32_t> words;
    auto generation = platform::gdi::ScreenGeneration;
    std::uint64_t last = generation();
    auto moved = [&] {
        std::uint64_t now = generation();
        bool changed = now != last;
        last = now;
        return changed;
    };
    auto realise = [&](HPALETTE p) {
        SelectPalette(hdc, p, FALSE);
        RealizePalette(hdc);
    };
    const struct {
        const char* name;
        std::function<void()> act;
        bool expectMove;
    } steps[] = {
        {"reading the screen",
         [&] {
             platform::gdi::ScreenToRgb(words);
             (void)platform::gdi::ScreenChecksum(RECT{0, 0, 640, 480});
         },
         false},
        {"drawing on it", [&] { PatBlt(hdc, 5, 5, 1, 1, WHITENESS); }, true},
        {"drawing where nothing is visible", [&] { PatBlt(hidden, 0, 0, 640, 480, WHITENESS); }, false},
        {"realising a palette", [&] { realise(a); }, true},
        {"realising it again", [&] { realise(a); }, false},
        {"another palette recolours it", [&] { realise(b); }, true},
        {"drawing into a memory bitmap",
         [&] {
             HDC memory = CreateCompatibleDC(hdc);
             HBITMAP bitmap = CreateCompatibleBitmap(hdc, 8, 8);
             HGDIOBJ old = SelectObject(memory, bitmap);
             PatBlt(memory, 0, 0, 8, 8, WHITENESS);
             SelectObject(memory, old);
             DeleteDC(memory);
             DeleteObject(bitmap);
         },
         false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(moved(), step.expectMove);
    }
    SelectPalette(hdc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteObject(a);
    DeleteObject(b);
    platform::gdi::CloseWindowDC(hidden);
    platform::gdi::CloseWindowDC(hdc);
}
