// dib_test.cpp: DIBs drawn on the screen (SetDIBitsToDevice) and into bitmaps (SetDIBits, then
// BitBlt): exact colours in true colour, banded drawing, source origins, clipping, bad headers.
#include <gtest/gtest.h>

#include <vector>

#include "dib_builder.h"
#include "gdi_fixture.h"

using namespace gdi_test;
using platform::DisplayMode;
using platform::Machine;

namespace {

std::vector<RGBQUAD> Ramp(int n) {
    std::vector<RGBQUAD> table;
    for (int i = 0; i < n; ++i) table.push_back(Quad(static_cast<BYTE>(i * 7), static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 3 + 1)));
    return table;
}

// A picture of `bits` per pixel whose every pixel differs from its neighbours.
TestDib Picture(int bits, int width, int height) {
    if (bits == 24) {
        return MakeDib(24, width, height, {}, [](int x, int y) {
            return static_cast<std::uint32_t>((x * 9) << 16 | (y * 5) << 8 | ((x + y) * 3 & 0xFF));
        });
    }
    int colours = 1 << bits;
    return MakeDib(bits, width, height, Ramp(colours),
                   [colours](int x, int y) { return static_cast<std::uint32_t>((x + 3 * y) % colours); });
}

// The colour pixel (x, y from the top) of `dib` should show in true colour.
COLORREF Expected(const TestDib& dib, int bits, int x, int y) {
    const std::uint8_t* row = dib.bits.data() + static_cast<std::size_t>(dib.height - 1 - y) * dib.rowBytes;
    if (bits == 24) return RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    int index = bits == 8 ? row[x] : bits == 4 ? (row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF : (row[x / 8] >> (7 - x % 8)) & 1;
    const RGBQUAD& q = dib.Info()->bmiColors[index];
    return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

}  // namespace

TEST(SetDIBitsToDevice, TrueColourShowsEveryPixelExactly) {
    for (int bits : {1, 4, 8, 24}) {
        SCOPED_TRACE(bits);
        Machine machine(Display(DisplayMode::TrueColor));
        HDC hdc = OpenScreenDC();
        TestDib dib = Picture(bits, 37, 23);
        ASSERT_EQ(SetDIBitsToDevice(hdc, 5, 7, 37, 23, 0, 0, 0, 23, dib.bits.data(), dib.Info(), DIB_RGB_COLORS), 23);
        int wrong = 0;
        for (int y = 0; y < 23; ++y) {
            for (int x = 0; x < 37; ++x) wrong += platform::gdi::ScreenPixelRgb(5 + x, 7 + y) != Expected(dib, bits, x, y);
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(platform::gdi::ScreenPixelRgb(4, 7), RGB(0, 0, 0));  // nothing beside the picture
        platform::gdi::CloseWindowDC(hdc);
    }
}

TEST(SetDIBitsToDevice, BandsOfWholeRowsGiveTheSamePixelsAsOneCall) {
    static const struct {
        const char* name;
        DisplayMode mode;
        int bits;
        int band;
    } cases[] = {
        {"palette device, 8 bits, bands of 5 rows", DisplayMode::Palette256, 8, 5},
        {"palette device, 4 bits, bands of 1 row", DisplayMode::Palette256, 4, 1},
        {"true colour, 24 bits, bands of 16 rows", DisplayMode::TrueColor, 24, 16},
        {"16 colours, 1 bit, bands of 3 rows", DisplayMode::Colors16, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Machine machine(Display(c.mode));
        HDC hdc = OpenScreenDC();
        TestDib dib = Picture(c.bits, 61, 37);
        // Centred picture cut on the left and top, as a picture larger than its window is.
        const int x = -7, y = -4;
        ASSERT_EQ(SetDIBitsToDevice(hdc, x, y, 61, 37, 0, 0, 0, 37, dib.bits.data(), dib.Info(), DIB_RGB_COLORS), 37);
        platform::gdi::ScreenImage once = platform::gdi::ScreenToRgb();
        RECT all{0, 0, 640, 480};
        std::uint32_t onceSum = platform::gdi::ScreenChecksum(all);
        PatBlt(hdc, 0, 0, 640, 480, BLACKNESS);
        ASSERT_NE(platform::gdi::ScreenChecksum(all), onceSum);
        for (int scan = 0; scan < 37; scan += c.band) {
            int lines = std::min(c.band, 37 - scan);
            EXPECT_EQ(SetDIBitsToDevice(hdc, x, y, 61, 37, 0, 0, static_cast<UINT>(scan), static_cast<UINT>(lines),
                                        dib.Rows(scan), dib.Info(), DIB_RGB_COLORS),
                      lines);
        }
        EXPECT_EQ(platform::gdi::ScreenChecksum(all), onceSum);
        EXPECT_TRUE(platform::gdi::ScreenToRgb().rgb == once.rgb);
        platform::gdi::CloseWindowDC(hdc);
    }
}

TEST(SetDIBitsToDevice, SourceOriginCountsFromTheBottomAndClipsEverywhere) {
    Machine machine(Display(DisplayMode::TrueColor));
    TestDib dib = Picture(24, 20, 10);
    static const struct {
        const char* name;
        int xDest, yDest, width, height, xSrc, ySrc;
        UINT start, lines;
    } cases[] = {
        {"whole picture", 3, 4, 20, 10, 0, 0, 0, 10},
        {"part from the lower left", 3, 4, 8, 5, 2, 1, 0, 10},
        {"negative destination", -5, -3, 10, 6, 2, 1, 0, 10},
        {"rectangle beyond the picture", 0, 0, 40, 30, 15, 6, 0, 10},
        {"only some rows given", 3, 4, 20, 10, 0, 0, 3, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A window at (100, 50) whose right part (from screen x 110) is covered by another window.
        HDC hdc = OpenDC(0x5000, POINT{100, 50}, {RECT{100, 50, 110, 90}});
        HDC screen = OpenScreenDC();
        PatBlt(screen, 0, 0, 640, 480, WHITENESS);
        SetDIBitsToDevice(hdc, c.xDest, c.yDest, c.width, c.height, c.xSrc, c.ySrc, c.start, c.lines,
                          dib.Rows(static_cast<int>(c.start)), dib.Info(), DIB_RGB_COLORS);
        int wrong = 0;
        for (int sy = 40; sy < 100; ++sy) {
            for (int sx = 90; sx < 140; ++sx) {
                int dx = sx - 100 - c.xDest, dy = sy - 50 - c.yDest;  // inside the destination rectangle
                int px = c.xSrc + dx;
                int row = c.ySrc + c.height - 1 - dy;  // scan line, from the bottom
                bool drawn = sx >= 100 && sx < 110 && sy >= 50 && sy < 90 && dx >= 0 && dx < c.width && dy >= 0 &&
                             dy < c.height && px >= 0 && px < 20 && row >= 0 && row < 10 &&
                             row >= static_cast<int>(c.start) && row < static_cast<int>(c.start + c.lines);
                COLORREF expect = drawn ? Expected(dib, 24, px, 9 - row) : RGB(255, 255, 255);
                wrong += platform::gdi::ScreenPixelRgb(sx, sy) != expect;
            }
        }
        EXPECT_EQ(wrong, 0);
        platform::gdi::CloseWindowDC(hdc);
        platform::gdi::CloseWindowDC(screen);
    }
}

TEST(SetDIBitsToDevice, RefusesHeadersItCannotRead) {
    Machine machine(Display(DisplayMode::TrueColor));
    HDC hdc = OpenScreenDC();
    static const struct {
        const char* name;
        DWORD size;
        DWORD compression;
        WORD bits;
        LONG width;
        LONG height;
        UINT usage;
    } bad[] = {
        {"core header", 12, BI_RGB, 8, 8, 8, DIB_RGB_COLORS},
        {"larger header", 108, BI_RGB, 8, 8, 8, DIB_RGB_COLORS},
        {"run-length compressed", 40, BI_RLE8, 8, 8, 8, DIB_RGB_COLORS},
        {"16 bits a pixel", 40, BI_RGB, 16, 8, 8, DIB_RGB_COLORS},
        {"zero width", 40, BI_RGB, 8, 0, 8, DIB_RGB_COLORS},
        {"top-down rows", 40, BI_RGB, 8, 8, -8, DIB_RGB_COLORS},
        {"unknown colour use", 40, BI_RGB, 8, 8, 8, 7},
    };
    TestDib good = Picture(8, 8, 8);
    RECT all{0, 0, 640, 480};
    std::uint32_t before = platform::gdi::ScreenChecksum(all);
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        TestDib dib = good;
        BITMAPINFOHEADER& h = dib.MutableInfo()->bmiHeader;
        h.biSize = c.size;
        h.biCompression = c.compression;
        h.biBitCount = c.bits;
        h.biWidth = c.width;
        h.biHeight = c.height;
        EXPECT_EQ(SetDIBitsToDevice(hdc, 0, 0, 8, 8, 0, 0, 0, 8, dib.bits.data(), dib.Info(), c.usage), 0);
    }
    EXPECT_EQ(SetDIBitsToDevice(hdc, 0, 0, 8, 8, 0, 0, 0, 8, nullptr, good.Info(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(platform::gdi::ScreenChecksum(all), before);
    EXPECT_TRUE(HasError(machine.Get(), "SetDIBitsToDevice"));
    platform::gdi::CloseWindowDC(hdc);
}

TEST(SetDIBits, BitmapCopiedWithBitBltMatchesTheDirectDrawing) {
    for (DisplayMode mode : {DisplayMode::Palette256, DisplayMode::TrueColor, DisplayMode::Colors16}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Machine machine(Display(mode));
        HDC hdc = OpenScreenDC();
        TestDib dib = Picture(4, 30, 20);
        SetDIBitsToDevice(hdc, 0, 0, 30, 20, 0, 0, 0, 20, dib.bits.data(), dib.Info(), DIB_RGB_COLORS);
        RECT direct{0, 0, 30, 20};
        std::uint32_t directSum = platform::gdi::ScreenChecksum(direct);

        HBITMAP bitmap = CreateCompatibleBitmap(hdc, 30, 20);
        ASSERT_NE(bitmap, 0);
        EXPECT_EQ(SetDIBits(hdc, bitmap, 0, 20, dib.bits.data(), dib.Info(), DIB_RGB_COLORS), 20);
        BITMAP bm{};
        EXPECT_EQ(GetObject(bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
        EXPECT_EQ(bm.bmWidth, 30);
        EXPECT_EQ(bm.bmHeight, 20);
        EXPECT_EQ(bm.bmBitsPixel * bm.bmPlanes, GetDeviceCaps(hdc, BITSPIXEL) * GetDeviceCaps(hdc, PLANES));

        HDC memory = CreateCompatibleDC(hdc);
        HGDIOBJ old = SelectObject(memory, bitmap);
        ASSERT_NE(old, 0);
        EXPECT_FALSE(DeleteObject(bitmap));  // selected
        EXPECT_TRUE(BitBlt(hdc, 100, 50, 30, 20, memory, 0, 0, SRCCOPY));
        RECT copied{100, 50, 130, 70};
        EXPECT_EQ(platform::gdi::ScreenChecksum(copied), directSum);
        // A copy from a source point: the bitmap's pixel (5, 4) lands on (200, 60).
        EXPECT_TRUE(BitBlt(hdc, 200, 60, 10, 10, memory, 5, 4, SRCCOPY));
        EXPECT_EQ(platform::gdi::ScreenPixelRgb(200, 60), platform::gdi::ScreenPixelRgb(5, 4));
        EXPECT_EQ(SelectObject(memory, old), bitmap);
        EXPECT_TRUE(DeleteDC(memory));
        EXPECT_TRUE(DeleteObject(bitmap));
        platform::gdi::CloseWindowDC(hdc);
    }
}

TEST(CreateCompatibleBitmap, FollowsTheBitmapOfAMemoryDC) {
    Machine machine(Display(DisplayMode::Palette256));
    HDC hdc = OpenScreenDC();
    HDC memory = CreateCompatibleDC(0);
    HBITMAP mono = CreateCompatibleBitmap(memory, 8, 8);  // the memory DC holds its 1 x 1 monochrome bitmap
    HBITMAP colour = CreateCompatibleBitmap(hdc, 8, 8);
    BITMAP bm{};
    GetObject(mono, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    GetObject(colour, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 8);
    EXPECT_EQ(bm.bmWidthBytes, 8);
    // Monochrome to colour: 0 takes the text colour, 1 the background colour.
    HGDIOBJ old = SelectObject(memory, mono);
    PatBlt(memory, 0, 0, 4, 8, WHITENESS);
    SetTextColor(hdc, RGB(255, 0, 0));
    SetBkColor(hdc, RGB(0, 0, 255));
    BitBlt(hdc, 0, 0, 8, 8, memory, 0, 0, SRCCOPY);
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(1, 1), RGB(0, 0, 255));
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(6, 1), RGB(255, 0, 0));
    static const struct {
        const char* name;
        int width, height;
    } bad[] = {{"zero", 0, 8}, {"negative", 8, -1}, {"too large", 20000, 8}};
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CreateCompatibleBitmap(hdc, c.width, c.height), 0);
    }
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(mono);
    DeleteObject(colour);
    platform::gdi::CloseWindowDC(hdc);
}
