// bit_blt_test.cpp: BitBlt on the palette display against each pixel worked out on its own from
// the screen as it was: copies within the screen that overlap either way, source rectangles
// partly off the screen (the destination keeps its pixels there), raster ops that read the
// destination or the brush, and a window DC whose visible parts leave a gap.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gdi_fixture.h"
#include "platform/core/system.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/screen.h"

namespace {

using namespace gdi_test;
using platform::DisplayMode;

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;
constexpr std::uint32_t RED_SLOT = 249;  // where a pure red brush lands on the palette display
constexpr DWORD MERGECOPY_ROP = 0x00C000CA;  // brush and source

platform::gdi::Surface& Screen() { return platform::Sys().Gdi().GetScreen().Pixels(); }

std::vector<std::uint32_t> ScreenValues() {
    std::vector<std::uint32_t> values;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) values.push_back(Screen().Get(x, y));
    }
    return values;
}

struct Blit {
    const char* name;
    DWORD rop;
    int x, y, width, height, xSrc, ySrc;
    std::uint32_t (*result)(std::uint32_t brush, std::uint32_t source, std::uint32_t destination);
};

// What the screen must hold after `blit` drawn through visible parts `visible` of the screen.
std::vector<std::uint32_t> Expected(const std::vector<std::uint32_t>& before, const Blit& blit,
                                    const std::vector<RECT>& visible) {
    std::vector<std::uint32_t> after = before;
    for (int ty = blit.y; ty < blit.y + blit.height; ++ty) {
        for (int tx = blit.x; tx < blit.x + blit.width; ++tx) {
            int sx = blit.xSrc + (tx - blit.x), sy = blit.ySrc + (ty - blit.y);
            bool shown = false;
            for (const RECT& r : visible) shown = shown || (tx >= r.left && tx < r.right && ty >= r.top && ty < r.bottom);
            if (!shown || tx < 0 || ty < 0 || tx >= WIDTH || ty >= HEIGHT) continue;
            if (sx < 0 || sy < 0 || sx >= WIDTH || sy >= HEIGHT) continue;
            std::size_t at = static_cast<std::size_t>(ty) * WIDTH + tx;
            after[at] = blit.result(RED_SLOT, before[static_cast<std::size_t>(sy) * WIDTH + sx], before[at]) & 0xFF;
        }
    }
    return after;
}

TEST(BitBlt, RowsComeOutAsEachPixelWorkedOutAlone) {
    const Blit blits[] = {
        {"copy down and right over itself", SRCCOPY, 20, 10, 100, 50, 15, 5, [](auto, auto s, auto) { return s; }},
        {"copy up and left over itself", SRCCOPY, 5, 3, 100, 50, 15, 9, [](auto, auto s, auto) { return s; }},
        {"source partly off the left and bottom", SRCCOPY, 10, 400, 50, 60, -20, 450, [](auto, auto s, auto) { return s; }},
        {"source partly off the right and top", SRCCOPY, 100, 100, 50, 50, 610, -5, [](auto, auto s, auto) { return s; }},
        {"destination partly off the screen", SRCCOPY, 610, 460, 50, 40, 100, 100, [](auto, auto s, auto) { return s; }},
        {"source inverted into the destination", SRCINVERT, 50, 60, 40, 30, 300, 200,
         [](auto, auto s, auto d) { return s ^ d; }},
        {"source and destination", SRCAND, 70, 90, 33, 17, 71, 92, [](auto, auto s, auto d) { return s & d; }},
        {"source inverted", NOTSRCCOPY, 200, 300, 41, 23, 0, 0, [](auto, auto s, auto) { return ~s; }},
        {"brush and source", MERGECOPY_ROP, 300, 10, 64, 64, 320, 40, [](auto p, auto s, auto) { return p & s; }},
    };
    const std::vector<std::vector<RECT>> views = {{RECT{0, 0, WIDTH, HEIGHT}},
                                                  {RECT{0, 0, 60, HEIGHT}, RECT{100, 0, WIDTH, 200}}};
    for (const std::vector<RECT>& visible : views) {
        for (const Blit& blit : blits) {
            SCOPED_TRACE(std::string(blit.name) + (visible.size() > 1 ? ", with a gap" : ""));
            platform::Machine machine(Display(DisplayMode::Palette256));
            HDC screen = OpenScreenDC(0x5001);
            HDC hdc = OpenDC(0x5000, POINT{0, 0}, visible);
            SelectObject(hdc, CreateSolidBrush(RGB(255, 0, 0)));
            for (int y = 0; y < HEIGHT; ++y) {
                for (int x = 0; x < WIDTH; ++x) Screen().Set(x, y, static_cast<std::uint32_t>(x * 7 + y * 13 + x / 9));
            }
            std::vector<std::uint32_t> before = ScreenValues();
            EXPECT_TRUE(BitBlt(hdc, blit.x, blit.y, blit.width, blit.height, screen, blit.xSrc, blit.ySrc, blit.rop));
            EXPECT_TRUE(ScreenValues() == Expected(before, blit, visible));
            DeleteObject(SelectObject(hdc, GetStockObject(WHITE_BRUSH)));
            platform::gdi::CloseWindowDC(hdc);
            platform::gdi::CloseWindowDC(screen);
        }
    }
}

}  // namespace
