// dib_test.cpp: DIBs drawn on the screen (SetDIBitsToDevice) and into bitmaps (SetDIBits and
// CreateDIBitmap, then BitBlt): exact colours for every depth in true colour (both row orders) and
// on the palette device once the colours are realised, banded drawing, source origins, clipping,
// palette-index colour tables, bad headers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dib_builder.h"
#include "gdi_fixture.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/screen.h"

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
TestDib Picture(int bits, int width, int height, bool topDown = false) {
    if (bits == 24) {
        return MakeDib(
            24, width, height, {},
            [](int x, int y) { return static_cast<std::uint32_t>((x * 9) << 16 | (y * 5) << 8 | ((x + y) * 3 & 0xFF)); },
            topDown);
    }
    int colours = 1 << bits;
    return MakeDib(
        bits, width, height, Ramp(colours),
        [colours](int x, int y) { return static_cast<std::uint32_t>((x + 3 * y) % colours); }, topDown);
}

// The colour pixel (x, y from the top) of `dib` should show in true colour.
COLORREF Expected(const TestDib& dib, int bits, int x, int y) {
    const std::uint8_t* row = dib.bits.data() + dib.RowOffset(y);
    if (bits == 24) return RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    int index = bits == 8 ? row[x] : bits == 4 ? (row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF : (row[x / 8] >> (7 - x % 8)) & 1;
    const RGBQUAD& q = dib.Info()->bmiColors[index];
    return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

// A palette of a DIB's colour table, selected into hdc and realised in the foreground.
HPALETTE RealiseTable(HDC hdc, const std::vector<RGBQUAD>& table) {
    std::vector<std::uint8_t> block(4 + 4 * table.size());
    auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = static_cast<WORD>(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        block[4 + 4 * i] = table[i].rgbRed;
        block[5 + 4 * i] = table[i].rgbGreen;
        block[6 + 4 * i] = table[i].rgbBlue;
    }
    HPALETTE palette = CreatePalette(lp);
    SelectPalette(hdc, palette, FALSE);
    RealizePalette(hdc);
    return palette;
}

}  // namespace

TEST(SetDIBitsToDevice, TrueColourShowsEveryPixelExactlyInEveryDepthAndRowOrder) {
    for (bool topDown : {false, true}) {
        for (int bits : {1, 4, 8, 24}) {
            SCOPED_TRACE(std::to_string(bits) + (topDown ? " bits, top-down" : " bits, bottom-up"));
            Machine machine(Display(DisplayMode::TrueColor));
            HDC hdc = OpenScreenDC();
            TestDib dib = Picture(bits, 37, 23, topDown);
            ASSERT_EQ(SetDIBitsToDevice(hdc, 5, 7, 37, 23, 0, 0, 0, 23, dib.bits.data(), dib.Info(), DIB_RGB_COLORS),
                      23);
            int wrong = 0;
            for (int y = 0; y < 23; ++y) {
                for (int x = 0; x < 37; ++x) {
                    wrong += platform::gdi::ScreenPixelRgb(5 + x, 7 + y) != Expected(dib, bits, x, y);
                }
            }
            EXPECT_EQ(wrong, 0);
            EXPECT_EQ(platform::gdi::ScreenPixelRgb(4, 7), RGB(0, 0, 0));  // nothing beside the picture
            // The picture's first row is on top whichever order its rows are stored in.
            EXPECT_EQ(platform::gdi::ScreenPixelRgb(5, 7), Expected(Picture(bits, 37, 23), bits, 0, 0));
            platform::gdi::CloseWindowDC(hdc);
        }
    }
}

TEST(SetDIBitsToDevice, AHeaderAtAnyAddressIsRead) {
    // As a BMP file holds it: the information header at byte 14, not on a 4-byte boundary.
    Machine machine(Display(DisplayMode::TrueColor));
    HDC hdc = OpenScreenDC();
    TestDib dib = Picture(8, 9, 5, false);
    std::vector<std::uint8_t> file(14, 0);
    file.insert(file.end(), dib.info.begin(), dib.info.end());
    const auto* info = reinterpret_cast<const BITMAPINFO*>(file.data() + 14);
    ASSERT_EQ(SetDIBitsToDevice(hdc, 0, 0, 9, 5, 0, 0, 0, 5, dib.bits.data(), info, DIB_RGB_COLORS), 5);
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(8, 4), Expected(dib, 8, 8, 4));
    platform::gdi::CloseWindowDC(hdc);
}

TEST(SetDIBitsToDevice, PaletteDeviceShowsEveryDepthExactlyOnceItsColoursAreRealised) {
    // Colour tables (and, for 24 bits, the colours used) that fit the free system entries.
    static const struct {
        int bits;
        int colours;
    } cases[] = {{1, 2}, {4, 16}, {8, 200}, {24, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bits) + " bits");
        Machine machine(Display(DisplayMode::Palette256));
        HDC hdc = OpenScreenDC();
        std::vector<RGBQUAD> colours = Ramp(c.colours);
        auto index = [&](int x, int y) { return static_cast<std::uint32_t>((x + 3 * y) % c.colours); };
        auto pixel = [&](int x, int y) -> std::uint32_t {
            if (c.bits <= 8) return index(x, y);
            const RGBQUAD& q = colours[index(x, y)];
            return static_cast<std::uint32_t>(q.rgbRed) << 16 | q.rgbGreen << 8 | q.rgbBlue;
        };
        TestDib dib = MakeDib(c.bits, 37, 23, c.bits <= 8 ? colours : std::vector<RGBQUAD>{}, pixel);
        std::vector<std::uint8_t> block(4 + 4 * colours.size());
        auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
        lp->palVersion = 0x300;
        lp->palNumEntries = static_cast<WORD>(colours.size());
        for (std::size_t i = 0; i < colours.size(); ++i) {
            block[4 + 4 * i] = colours[i].rgbRed;
            block[5 + 4 * i] = colours[i].rgbGreen;
            block[6 + 4 * i] = colours[i].rgbBlue;
        }
        HPALETTE palette = CreatePalette(lp);
        HPALETTE previous = SelectPalette(hdc, palette, FALSE);
        RealizePalette(hdc);
        ASSERT_EQ(SetDIBitsToDevice(hdc, 5, 7, 37, 23, 0, 0, 0, 23, dib.bits.data(), dib.Info(), DIB_RGB_COLORS), 23);
        int wrong = 0;
        for (int y = 0; y < 23; ++y) {
            for (int x = 0; x < 37; ++x) {
                const RGBQUAD& q = colours[index(x, y)];
                wrong += platform::gdi::ScreenPixelRgb(5 + x, 7 + y) != RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
            }
        }
        EXPECT_EQ(wrong, 0);
        SelectPalette(hdc, previous, FALSE);
        DeleteObject(palette);
        platform::gdi::CloseWindowDC(hdc);
    }
}

TEST(SetDIBitsToDevice, BandsOfWholeRowsGiveTheSamePixelsAsOneCall) {
    static const struct {
        const char* name;
        DisplayMode mode;
        int bits;
        int band;
        bool topDown;
    } cases[] = {
        {"palette device, 8 bits, bands of 5 rows", DisplayMode::Palette256, 8, 5, false},
        {"palette device, 4 bits, bands of 1 row", DisplayMode::Palette256, 4, 1, false},
        {"palette device, 8 bits top-down, bands of 6 rows", DisplayMode::Palette256, 8, 6, true},
        {"true colour, 24 bits, bands of 16 rows", DisplayMode::TrueColor, 24, 16, false},
        {"true colour, 1 bit top-down, bands of 4 rows", DisplayMode::TrueColor, 1, 4, true},
        {"16 colours, 1 bit, bands of 3 rows", DisplayMode::Colors16, 1, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Machine machine(Display(c.mode));
        HDC hdc = OpenScreenDC();
        TestDib dib = Picture(c.bits, 61, 37, c.topDown);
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
                                        dib.Band(scan, lines), dib.Info(), DIB_RGB_COLORS),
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
                          dib.Band(static_cast<int>(c.start), static_cast<int>(c.lines)), dib.Info(), DIB_RGB_COLORS);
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

// Rows are stored a clipped span at a time: spans that start and end inside a byte of a 1- or
// 4-bit row (source columns 9..17 and 33..39 below the bar's 9..39), several visible parts on one
// row, a hole between them.
TEST(SetDIBitsToDevice, PaletteDeviceSpansBetweenCoveredPartsKeepEveryPixel) {
    for (int bits : {1, 4, 8}) {
        SCOPED_TRACE(std::to_string(bits) + " bits");
        Machine machine(Display(DisplayMode::Palette256));
        TestDib dib = Picture(bits, 45, 33);
        // A window at (100, 50): a bar across its top, then two legs with a hole between them.
        HDC hdc = OpenDC(0x5000, POINT{100, 50},
                         {RECT{100, 50, 131, 61}, RECT{100, 61, 109, 90}, RECT{124, 61, 131, 90}});
        HDC screen = OpenScreenDC();
        PatBlt(screen, 0, 0, 640, 480, WHITENESS);
        const RGBQUAD* table = dib.Info()->bmiColors;
        HPALETTE palette = RealiseTable(hdc, std::vector<RGBQUAD>(table, table + (1 << bits)));
        const int xDest = -3, yDest = 2, width = 40, height = 30, xSrc = 6, ySrc = 1;
        SetDIBitsToDevice(hdc, xDest, yDest, width, height, xSrc, ySrc, 0, 33, dib.bits.data(), dib.Info(),
                          DIB_RGB_COLORS);
        auto visible = [](int sx, int sy) {
            return (sy >= 50 && sy < 61 && sx >= 100 && sx < 131) ||
                   (sy >= 61 && sy < 90 && ((sx >= 100 && sx < 109) || (sx >= 124 && sx < 131)));
        };
        int wrong = 0;
        for (int sy = 45; sy < 95; ++sy) {
            for (int sx = 95; sx < 140; ++sx) {
                int dx = sx - 100 - xDest, dy = sy - 50 - yDest;
                int px = xSrc + dx, row = ySrc + height - 1 - dy;  // source column, scan line from the bottom
                bool drawn = visible(sx, sy) && dx >= 0 && dx < width && dy >= 0 && dy < height && px < 45 && row >= 0;
                COLORREF expect = drawn ? Expected(dib, bits, px, 32 - row) : RGB(255, 255, 255);
                wrong += platform::gdi::ScreenPixelRgb(sx, sy) != expect;
            }
        }
        EXPECT_EQ(wrong, 0);
        SelectPalette(hdc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
        DeleteObject(palette);
        platform::gdi::CloseWindowDC(hdc);
        platform::gdi::CloseWindowDC(screen);
    }
}

TEST(SetDIBitsToDevice, IndicesThroughEverySystemSlotInOrderAreTheScreensPixelsUnderAnyClip) {
    // What a video does with a frame of system slots: a palette whose entry i names slot i
    // (PC_EXPLICIT) and a DIB_PAL_COLORS table 0..255, so every index is its own device pixel.
    Machine machine(Display(DisplayMode::Palette256));
    std::vector<std::uint8_t> block(4 + 4 * 256);
    auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = 256;
    for (int i = 0; i < 256; ++i) {
        block[4 + 4 * i] = static_cast<std::uint8_t>(i);
        block[7 + 4 * i] = PC_EXPLICIT;
    }
    HPALETTE slots = CreatePalette(lp);
    auto index = [](int x, int y) { return static_cast<std::uint32_t>((x * 7 + y * 13) % 256); };
    TestDib dib = MakeDib(8, 45, 33, std::vector<RGBQUAD>(256), index);
    auto* table = reinterpret_cast<WORD*>(dib.info.data() + sizeof(BITMAPINFOHEADER));
    for (int i = 0; i < 256; ++i) table[i] = static_cast<WORD>(i);
    HDC screenDc = OpenScreenDC();
    PatBlt(screenDc, 0, 0, 640, 480, BLACKNESS);  // slot 0
    platform::gdi::CloseWindowDC(screenDc);
    HDC hdc = OpenDC(0x5000, POINT{100, 50}, {RECT{100, 50, 131, 61}, RECT{100, 61, 109, 90}, RECT{124, 61, 131, 90}});
    HPALETTE previous = SelectPalette(hdc, slots, TRUE);
    const int xDest = -3, yDest = 2, width = 40, height = 30, xSrc = 6, ySrc = 1;
    SetDIBitsToDevice(hdc, xDest, yDest, width, height, xSrc, ySrc, 0, 33, dib.bits.data(), dib.Info(), DIB_PAL_COLORS);
    auto visible = [](int sx, int sy) {
        return (sy >= 50 && sy < 61 && sx >= 100 && sx < 131) ||
               (sy >= 61 && sy < 90 && ((sx >= 100 && sx < 109) || (sx >= 124 && sx < 131)));
    };
    const platform::gdi::Surface& screen = platform::gdi::Gdi().GetScreen().Pixels();
    int wrong = 0;
    for (int sy = 45; sy < 95; ++sy) {
        for (int sx = 95; sx < 140; ++sx) {
            int dx = sx - 100 - xDest, dy = sy - 50 - yDest;
            int px = xSrc + dx, row = ySrc + height - 1 - dy;  // source column, scan line from the bottom
            bool drawn = visible(sx, sy) && dx >= 0 && dx < width && dy >= 0 && dy < height && px < 45 && row >= 0;
            wrong += screen.Get(sx, sy) != (drawn ? index(px, 32 - row) : 0);
        }
    }
    EXPECT_EQ(wrong, 0);
    SelectPalette(hdc, previous, TRUE);
    DeleteObject(slots);
    platform::gdi::CloseWindowDC(hdc);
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
        {"zero height", 40, BI_RGB, 8, 8, 0, DIB_RGB_COLORS},
        {"top-down beyond the largest side", 40, BI_RGB, 8, 8, -32768, DIB_RGB_COLORS},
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

TEST(SetDIBits, TopDownRowsMakeTheSameBitmapAsBottomUp) {
    for (int bits : {1, 4, 8, 24}) {
        SCOPED_TRACE(bits);
        Machine machine(Display(DisplayMode::Palette256));
        HDC hdc = OpenScreenDC();
        HDC memory = CreateCompatibleDC(hdc);
        std::uint32_t sums[2] = {};
        for (bool topDown : {false, true}) {
            TestDib dib = Picture(bits, 29, 17, topDown);
            HBITMAP bitmap = CreateCompatibleBitmap(hdc, 29, 17);
            // In two bands, so the row order of each band counts too.
            EXPECT_EQ(SetDIBits(hdc, bitmap, 0, 9, dib.Band(0, 9), dib.Info(), DIB_RGB_COLORS), 9);
            EXPECT_EQ(SetDIBits(hdc, bitmap, 9, 8, dib.Band(9, 8), dib.Info(), DIB_RGB_COLORS), 8);
            HGDIOBJ old = SelectObject(memory, bitmap);
            BitBlt(hdc, 0, 0, 29, 17, memory, 0, 0, SRCCOPY);
            sums[topDown] = platform::gdi::ScreenChecksum(RECT{0, 0, 29, 17});
            SelectObject(memory, old);
            DeleteObject(bitmap);
        }
        EXPECT_EQ(sums[0], sums[1]);
        TestDib plain = Picture(bits, 29, 17);
        SetDIBitsToDevice(hdc, 0, 0, 29, 17, 0, 0, 0, 17, plain.bits.data(), plain.Info(), DIB_RGB_COLORS);
        EXPECT_EQ(platform::gdi::ScreenChecksum(RECT{0, 0, 29, 17}), sums[0]);
        DeleteDC(memory);
        platform::gdi::CloseWindowDC(hdc);
        EXPECT_TRUE(platform::gdi::Gdi().CheckInvariants());
    }
}

TEST(CreateDIBitmap, InitialisedBitmapHoldsThePicture) {
    for (DisplayMode mode : {DisplayMode::Palette256, DisplayMode::TrueColor}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Machine machine(Display(mode));
        HDC hdc = OpenScreenDC();
        TestDib dib = Picture(8, 24, 12);
        SetDIBitsToDevice(hdc, 0, 0, 24, 12, 0, 0, 0, 12, dib.bits.data(), dib.Info(), DIB_RGB_COLORS);
        std::uint32_t direct = platform::gdi::ScreenChecksum(RECT{0, 0, 24, 12});

        HBITMAP made = CreateDIBitmap(hdc, &dib.Info()->bmiHeader, CBM_INIT, dib.bits.data(), dib.Info(), DIB_RGB_COLORS);
        HBITMAP blank = CreateDIBitmap(hdc, &dib.Info()->bmiHeader, 0, nullptr, nullptr, DIB_RGB_COLORS);
        ASSERT_NE(made, 0);
        ASSERT_NE(blank, 0);
        BITMAP bm{};
        GetObject(made, sizeof bm, &bm);
        EXPECT_EQ(bm.bmWidth, 24);
        EXPECT_EQ(bm.bmHeight, 12);
        EXPECT_EQ(bm.bmBitsPixel, GetDeviceCaps(hdc, BITSPIXEL));
        HDC memory = CreateCompatibleDC(hdc);
        HGDIOBJ old = SelectObject(memory, made);
        BitBlt(hdc, 100, 0, 24, 12, memory, 0, 0, SRCCOPY);
        EXPECT_EQ(platform::gdi::ScreenChecksum(RECT{100, 0, 124, 12}), direct);
        SelectObject(memory, blank);
        PatBlt(hdc, 200, 0, 24, 12, WHITENESS);
        BitBlt(hdc, 200, 0, 24, 12, memory, 0, 0, SRCCOPY);
        EXPECT_EQ(platform::gdi::ScreenPixelRgb(210, 5), RGB(0, 0, 0));  // made black, bits not used
        SelectObject(memory, old);
        DeleteDC(memory);
        EXPECT_TRUE(DeleteObject(made));
        EXPECT_TRUE(DeleteObject(blank));

        // Refusals: no header, an unreadable DIB to initialise from.
        EXPECT_EQ(CreateDIBitmap(hdc, nullptr, 0, nullptr, nullptr, DIB_RGB_COLORS), 0);
        TestDib bad = dib;
        bad.MutableInfo()->bmiHeader.biCompression = BI_RLE8;
        EXPECT_EQ(CreateDIBitmap(hdc, &bad.Info()->bmiHeader, CBM_INIT, bad.bits.data(), bad.Info(), DIB_RGB_COLORS), 0);
        platform::gdi::CloseWindowDC(hdc);
        EXPECT_TRUE(platform::gdi::Gdi().CheckInvariants());
    }
}

TEST(SetDIBitsToDevice, PaletteIndexTableTakesTheSelectedPalettesColours) {
    for (DisplayMode mode : {DisplayMode::Palette256, DisplayMode::TrueColor}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Machine machine(Display(mode));
        HDC hdc = OpenScreenDC();
        std::vector<std::uint8_t> block(4 + 4 * 3);
        auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
        lp->palVersion = 0x300;
        lp->palNumEntries = 3;
        const BYTE colours[3][3] = {{17, 34, 51}, {200, 100, 50}, {90, 180, 45}};
        for (int i = 0; i < 3; ++i) {
            block[4 + 4 * i] = colours[i][0];
            block[5 + 4 * i] = colours[i][1];
            block[6 + 4 * i] = colours[i][2];
        }
        HPALETTE palette = CreatePalette(lp);
        HPALETTE previous = SelectPalette(hdc, palette, FALSE);
        RealizePalette(hdc);
        // A 4-bit DIB whose colour table holds WORD indices 2, 0, 1 into the selected palette.
        TestDib dib = MakeDib(4, 3, 1, {}, [](int x, int) { return static_cast<std::uint32_t>(x); });
        BITMAPINFOHEADER header = dib.Info()->bmiHeader;
        header.biClrUsed = 3;
        std::vector<std::uint8_t> info(sizeof header + 3 * sizeof(WORD));
        std::memcpy(info.data(), &header, sizeof header);
        const WORD indices[3] = {2, 0, 1};
        std::memcpy(info.data() + sizeof header, indices, sizeof indices);
        ASSERT_EQ(SetDIBitsToDevice(hdc, 0, 0, 3, 1, 0, 0, 0, 1, dib.bits.data(),
                                    reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_PAL_COLORS),
                  1);
        for (int x = 0; x < 3; ++x) {
            const BYTE* c = colours[indices[x]];
            EXPECT_EQ(platform::gdi::ScreenPixelRgb(x, 0), RGB(c[0], c[1], c[2])) << "column " << x;
        }
        SelectPalette(hdc, previous, FALSE);
        DeleteObject(palette);
        platform::gdi::CloseWindowDC(hdc);
    }
}
