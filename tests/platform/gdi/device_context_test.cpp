// device_context_test.cpp: device contexts: clipping of window DCs to their visible parts, filling
// through raster ops, selection and stock objects, device capabilities per display, mapping modes,
// and the rectangle helpers.
#include <gtest/gtest.h>

#include "gdi_fixture.h"

using namespace gdi_test;
using platform::DisplayMode;
using platform::Machine;

TEST(WindowDC, DrawsOnlyOnItsVisibleParts) {
    Machine machine(Display(DisplayMode::TrueColor));
    // Client area at (100, 50); two visible parts that overlap, as USER may hand them over; a
    // window above covers x >= 200.
    HDC hdc = OpenDC(0x5000, POINT{100, 50}, {RECT{100, 50, 150, 100}, RECT{130, 50, 200, 100}});
    ASSERT_NE(hdc, 0);
    EXPECT_EQ(platform::gdi::WindowOfDC(hdc), 0x5000);
    HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    RECT everything{-100, -100, 500, 500};
    EXPECT_EQ(FillRect(hdc, &everything, white), 1);
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(100, 50), RGB(255, 255, 255));
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(199, 99), RGB(255, 255, 255));
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(200, 60), RGB(0, 0, 0));
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(99, 60), RGB(0, 0, 0));
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(120, 100), RGB(0, 0, 0));
    // An inverting op touches each pixel once, overlap or not.
    EXPECT_TRUE(PatBlt(hdc, 0, 0, 100, 50, DSTINVERT));
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(140, 70), RGB(0, 0, 0));
    // Client coordinates start at the origin: (10, 10) is screen (110, 60).
    EXPECT_TRUE(PatBlt(hdc, 10, 10, 1, 1, WHITENESS));
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(110, 60), RGB(255, 255, 255));
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(109, 60), RGB(0, 0, 0));
    // A window moved while its DC is held: the new area holds from then on.
    platform::gdi::WindowDrawArea moved{0x5000, POINT{0, 0}, {RECT{0, 0, 10, 10}}};
    EXPECT_TRUE(platform::gdi::SetWindowDCArea(hdc, moved));
    PatBlt(hdc, 0, 0, 50, 50, WHITENESS);
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(9, 9), RGB(255, 255, 255));
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(10, 10), RGB(0, 0, 0));
    EXPECT_FALSE(DeleteDC(hdc));  // window DCs go back through USER
    EXPECT_TRUE(platform::gdi::CloseWindowDC(hdc));
    EXPECT_FALSE(platform::gdi::CloseWindowDC(hdc));
    EXPECT_FALSE(PatBlt(hdc, 0, 0, 1, 1, WHITENESS));
}

TEST(PatBlt, RasterOpsOnThePaletteDevice) {
    Machine machine(Display(DisplayMode::Palette256));
    HDC hdc = OpenScreenDC();
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));  // static slot 249
    SelectObject(hdc, red);
    static const struct {
        const char* name;
        DWORD rop;
        int before;
        int after;
    } cases[] = {
        {"blackness", BLACKNESS, 255, 0},
        {"whiteness", WHITENESS, 0, 255},
        {"pattern copy", PATCOPY, 0, 249},
        {"destination invert", DSTINVERT, 249, 6},
        {"pattern invert", PATINVERT, 249, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set the "before" index one pixel wider than the op, then apply the op with a negative
        // width: it covers x 0..9 and leaves column 10 as it was.
        PatBlt(hdc, 0, 0, 11, 10, c.before == 255 ? WHITENESS : BLACKNESS);
        if (c.before == 249) PatBlt(hdc, 0, 0, 11, 10, PATCOPY);
        EXPECT_TRUE(PatBlt(hdc, 10, 0, -10, 10, c.rop));
        EXPECT_EQ(platform::gdi::ScreenPixelIndex(0, 9), c.after);
        EXPECT_EQ(platform::gdi::ScreenPixelIndex(9, 0), c.after);
        EXPECT_EQ(platform::gdi::ScreenPixelIndex(10, 0), c.before);
    }
    EXPECT_FALSE(PatBlt(hdc, 0, 0, 1, 1, SRCCOPY));  // reads a source PatBlt has not got
    // A hollow brush paints nothing.
    SelectObject(hdc, GetStockObject(NULL_BRUSH));
    PatBlt(hdc, 0, 0, 10, 10, WHITENESS);
    EXPECT_TRUE(PatBlt(hdc, 0, 0, 10, 10, PATCOPY));
    EXPECT_EQ(platform::gdi::ScreenPixelIndex(5, 5), 255);
    SelectObject(hdc, GetStockObject(WHITE_BRUSH));
    DeleteObject(red);
    platform::gdi::CloseWindowDC(hdc);
}

TEST(SelectObject, AnswersWhatItReplacedAndGuardsObjects) {
    Machine machine(Display(DisplayMode::Palette256));
    HDC hdc = OpenScreenDC();
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HGDIOBJ first = SelectObject(hdc, brush);
    EXPECT_EQ(first, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(hdc, GetStockObject(BLACK_BRUSH)), brush);
    LOGBRUSH lb{};
    EXPECT_EQ(GetObject(brush, sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbColor, RGB(1, 2, 3));
    EXPECT_EQ(GetObject(brush, 0, nullptr), static_cast<int>(sizeof lb));

    EXPECT_EQ(SelectObject(hdc, GetStockObject(DEFAULT_PALETTE)), 0);  // palettes go through SelectPalette
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_BRUSH)));          // stock objects stay...
    EXPECT_TRUE(PatBlt(hdc, 0, 0, 2, 2, PATCOPY));                   // ...and keep working
    EXPECT_EQ(platform::gdi::ScreenPixelIndex(1, 1), 0);

    HDC a = CreateCompatibleDC(hdc);
    HDC b = CreateCompatibleDC(hdc);
    HBITMAP bitmap = CreateCompatibleBitmap(hdc, 4, 4);
    EXPECT_NE(SelectObject(a, bitmap), 0);
    EXPECT_EQ(SelectObject(b, bitmap), 0);  // one memory DC at a time
    EXPECT_EQ(SelectObject(hdc, bitmap), 0);  // never into a window DC
    EXPECT_TRUE(DeleteDC(a));                // deselects it
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteDC(b));
    EXPECT_FALSE(DeleteDC(b));

    EXPECT_EQ(SelectObject(hdc, 0x1234), 0);
    EXPECT_EQ(SelectObject(hdc, hdc), 0);
    EXPECT_EQ(GetStockObject(99), 0);
    EXPECT_FALSE(DeleteObject(hdc));
    EXPECT_TRUE(HasError(machine.Get(), "SelectObject"));
    EXPECT_TRUE(DeleteObject(brush));
    platform::gdi::CloseWindowDC(hdc);
}

TEST(GetDeviceCaps, DescribesEachDisplayMode) {
    static const struct {
        const char* name;
        DisplayMode mode;
        int width, height;
        bool palette;
        int bitsPixel, planes, sizePalette, numColors;
    } cases[] = {
        {"256-colour palette device", DisplayMode::Palette256, 640, 480, true, 8, 1, 256, 20},
        {"true colour", DisplayMode::TrueColor, 640, 480, false, 24, 1, 0, -1},
        {"16 colours", DisplayMode::Colors16, 800, 600, false, 1, 4, 0, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::MachineConfig config = Display(c.mode);
        config.screenWidth = c.width;
        config.screenHeight = c.height;
        Machine machine(config);
        HDC window = OpenScreenDC();
        HDC memory = CreateCompatibleDC(0);
        for (HDC hdc : {window, memory}) {
            EXPECT_EQ((GetDeviceCaps(hdc, RASTERCAPS) & RC_PALETTE) != 0, c.palette);
            EXPECT_EQ(GetDeviceCaps(hdc, BITSPIXEL), c.bitsPixel);
            EXPECT_EQ(GetDeviceCaps(hdc, PLANES), c.planes);
            EXPECT_EQ(GetDeviceCaps(hdc, SIZEPALETTE), c.sizePalette);
            EXPECT_EQ(GetDeviceCaps(hdc, NUMCOLORS), c.numColors);
            EXPECT_EQ(GetDeviceCaps(hdc, HORZRES), c.width);
            EXPECT_EQ(GetDeviceCaps(hdc, VERTRES), c.height);
            EXPECT_EQ(GetDeviceCaps(hdc, LOGPIXELSY), 96);
        }
        DeleteDC(memory);
        platform::gdi::CloseWindowDC(window);
    }
    Machine machine(Display(DisplayMode::Palette256));
    EXPECT_EQ(GetDeviceCaps(0x7FFE, BITSPIXEL), 0);
}

TEST(MapMode, ConversionsFollowTheDeviceResolution) {
    Machine machine(Display(DisplayMode::TrueColor));
    HDC hdc = OpenScreenDC();
    EXPECT_EQ(GetMapMode(hdc), MM_TEXT);
    POINT p{37, -12};
    EXPECT_TRUE(DPtoLP(hdc, &p, 1));
    EXPECT_EQ(p.x, 37);
    EXPECT_EQ(p.y, -12);
    static const struct {
        const char* name;
        int mode;
        POINT device;
        POINT logical;
    } cases[] = {
        {"one inch in tenths of a millimetre", MM_LOMETRIC, {96, 96}, {254, -254}},
        {"one inch in hundredths of an inch", MM_LOENGLISH, {96, 48}, {100, -50}},
        {"one pixel in twips", MM_TWIPS, {1, 1}, {15, -15}},
        {"text mode", MM_TEXT, {5, 6}, {5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetMapMode(hdc, c.mode);
        POINT q = c.device;
        DPtoLP(hdc, &q, 1);
        EXPECT_EQ(q.x, c.logical.x);
        EXPECT_EQ(q.y, c.logical.y);
        LPtoDP(hdc, &q, 1);
        EXPECT_EQ(q.x, c.device.x);
        EXPECT_EQ(q.y, c.device.y);
    }
    // Drawing goes through the mapping too: one square inch in MM_LOMETRIC is 96 x 96 pixels.
    EXPECT_EQ(SetMapMode(hdc, MM_LOMETRIC), MM_TEXT);
    EXPECT_TRUE(PatBlt(hdc, 0, 0, 254, -254, WHITENESS));
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(95, 95), RGB(255, 255, 255));
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(96, 50), RGB(0, 0, 0));
    EXPECT_EQ(SetMapMode(hdc, 42), 0);
    EXPECT_EQ(GetMapMode(hdc), MM_LOMETRIC);
    platform::gdi::CloseWindowDC(hdc);
}

TEST(RectHelpers, IntersectAndContain) {
    static const struct {
        const char* name;
        RECT a, b;
        BOOL meet;
        RECT common;
    } intersections[] = {
        {"empty first", {5, 5, 5, 5}, {0, 0, 10, 10}, FALSE, {0, 0, 0, 0}},
        {"edges touching", {0, 0, 10, 10}, {10, 0, 20, 10}, FALSE, {0, 0, 0, 0}},
        {"overlap", {0, 0, 10, 10}, {5, -5, 20, 8}, TRUE, {5, 0, 10, 8}},
        {"contained", {0, 0, 100, 100}, {20, 30, 40, 50}, TRUE, {20, 30, 40, 50}},
    };
    for (const auto& c : intersections) {
        SCOPED_TRACE(c.name);
        RECT out{1, 1, 1, 1};
        EXPECT_EQ(IntersectRect(&out, &c.a, &c.b), c.meet);
        EXPECT_EQ(out.left, c.common.left);
        EXPECT_EQ(out.top, c.common.top);
        EXPECT_EQ(out.right, c.common.right);
        EXPECT_EQ(out.bottom, c.common.bottom);
    }
    RECT r{10, 20, 30, 40};
    EXPECT_TRUE(PtInRect(&r, POINT{10, 20}));
    EXPECT_FALSE(PtInRect(&r, POINT{30, 25}));  // right edge excluded
    EXPECT_FALSE(PtInRect(&r, POINT{15, 40}));  // bottom edge excluded
    InflateRect(&r, -3, 2);
    EXPECT_EQ(r.left, 13);
    EXPECT_EQ(r.top, 18);
    EXPECT_EQ(r.right, 27);
    EXPECT_EQ(r.bottom, 42);
    OffsetRect(&r, 2, -2);
    EXPECT_EQ(r.left, 15);
    EXPECT_EQ(r.bottom, 40);
    EXPECT_FALSE(PtInRect(nullptr, POINT{0, 0}));
}
