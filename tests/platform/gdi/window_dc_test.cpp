// window_dc_test.cpp: device contexts on real windows, as USER hands them out: a window's DC draws
// only where the window shows (its children and the windows above it cut it), BeginPaint's DC only
// on the invalid part; activation asks the window for its palette (WM_QUERYNEWPALETTE), and a
// realisation that changes the system palette reaches every top-level window as WM_PALETTECHANGED
// naming the realising window.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "gdi_fixture.h"
#include "platform/api/user.h"

using namespace gdi_test;
using platform::DisplayMode;
using platform::Machine;

namespace {

struct Received {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
};
// Windows told a message, each with the wParam it got, in handle order.
using Told = std::vector<std::pair<HWND, WPARAM>>;
Told Sorted(Told told) {
    std::sort(told.begin(), told.end());
    return told;
}

std::vector<Received>* g_received = nullptr;
RECT g_paintRect{};
HPALETTE g_windowPalette = 0;  // what the windows realise when asked to, as a title's windows do

// Realises the window palette in the window's DC; the entries it changed.
UINT RealiseIn(HWND hwnd) {
    HDC hdc = GetDC(hwnd);
    HPALETTE previous = SelectPalette(hdc, g_windowPalette, FALSE);
    UINT changed = RealizePalette(hdc);
    SelectPalette(hdc, previous, FALSE);
    ReleaseDC(hwnd, hdc);
    return changed;
}

LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PALETTECHANGED || message == WM_QUERYNEWPALETTE) {
        if (g_received != nullptr) g_received->push_back(Received{hwnd, message, wParam});
        if (message == WM_QUERYNEWPALETTE && g_windowPalette != 0) return RealiseIn(hwnd);
        return 0;
    }
    if (message == WM_PAINT) {
        // Fills everything it is given: only the invalid part may take it.
        PAINTSTRUCT ps{};
        HDC hdc = BeginPaint(hwnd, &ps);
        g_paintRect = ps.rcPaint;
        RECT everything{-1000, -1000, 1000, 1000};
        FillRect(hdc, &everything, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class WindowDcTest : public ::testing::Test {
protected:
    WindowDcTest() : machine(Display(DisplayMode::Palette256)) {
        g_received = &received;
        WNDCLASS cls{};
        cls.lpfnWndProc = RecordingProc;
        cls.lpszClassName = "GdiTestWindow";
        RegisterClass(&cls);
        // Below: a window at (100, 100), 200 x 150, clipping its child at (10, 10), 50 x 40.
        // Above it: a window over its lower-right corner from (250, 200).
        below = CreateWindow("GdiTestWindow", "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 100, 100, 200, 150, 0, 0,
                             0, nullptr);
        child = CreateWindow("GdiTestWindow", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 40, below, 0, 0, nullptr);
        above = CreateWindow("GdiTestWindow", "", WS_POPUP | WS_VISIBLE, 250, 200, 150, 100, 0, 0, 0, nullptr);
        // Empty the queue of what creation asked for, then start from a black screen.
        MSG msg{};
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
        HDC screen = GetDC(0);
        PatBlt(screen, 0, 0, 640, 480, BLACKNESS);
        ReleaseDC(0, screen);
    }
    ~WindowDcTest() override {
        g_received = nullptr;
        g_windowPalette = 0;
    }

    static HPALETTE MakePalette(BYTE green) {
        std::vector<std::uint8_t> block(4 + 4 * 16);
        auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
        lp->palVersion = 0x300;
        lp->palNumEntries = 16;
        for (int i = 0; i < 16; ++i) {
            block[4 + 4 * i] = static_cast<std::uint8_t>(i * 9);
            block[5 + 4 * i] = green;
            block[6 + 4 * i] = 5;
        }
        return CreatePalette(lp);
    }

    Told MessagesOf(UINT message) const {
        Told told;
        for (const Received& r : received) {
            if (r.message == message) told.emplace_back(r.hwnd, r.wParam);
        }
        return Sorted(told);
    }

    static bool White(int x, int y) { return platform::gdi::ScreenPixelRgb(x, y) == RGB(255, 255, 255); }

    Machine machine;
    std::vector<Received> received;
    HWND below = 0, child = 0, above = 0;
};

}  // namespace

TEST_F(WindowDcTest, GetDcDrawsOnlyWhereTheWindowShows) {
    ASSERT_NE(below, 0);
    ASSERT_NE(child, 0);
    ASSERT_NE(above, 0);
    HDC hdc = GetDC(below);
    ASSERT_NE(hdc, 0);
    RECT everything{-1000, -1000, 1000, 1000};
    FillRect(hdc, &everything, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(ReleaseDC(below, hdc), 1);
    static const struct {
        const char* name;
        int x, y;
        bool white;
    } points[] = {
        {"client origin (no frame: the client area is the window)", 100, 100, true},
        {"last client pixel not covered", 299, 199, true},
        {"beside the window", 99, 120, false},
        {"below the window", 120, 250, false},
        {"inside the child", 120, 120, false},
        {"just right of the child", 160, 120, true},
        {"under the window above", 260, 210, false},
        {"left of the window above", 249, 210, true},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(White(p.x, p.y), p.white);
    }
}

TEST_F(WindowDcTest, BeginPaintDrawsOnlyOnTheInvalidPart) {
    RECT invalid{20, 60, 70, 90};
    InvalidateRect(below, &invalid, FALSE);
    UpdateWindow(below);
    EXPECT_EQ(g_paintRect.left, 20);
    EXPECT_EQ(g_paintRect.bottom, 90);
    EXPECT_TRUE(White(120, 160));   // client (20, 60)
    EXPECT_TRUE(White(169, 189));   // client (69, 89)
    EXPECT_FALSE(White(170, 189));  // client (70, 89): outside
    EXPECT_FALSE(White(119, 160));
    EXPECT_FALSE(White(150, 150));  // elsewhere in the window
}

TEST_F(WindowDcTest, PaletteChangesReachEveryTopLevelWindow) {
    HPALETTE palette = MakePalette(77);
    HDC hdc = GetDC(child);
    HPALETTE previous = SelectPalette(hdc, palette, FALSE);
    EXPECT_EQ(RealizePalette(hdc), 16u);
    EXPECT_EQ(RealizePalette(hdc), 0u);  // no change, no message
    SelectPalette(hdc, previous, FALSE);
    ReleaseDC(child, hdc);
    // Each top-level window once, naming the window that realised; children are not told.
    EXPECT_EQ(MessagesOf(WM_PALETTECHANGED), Sorted({{below, child}, {above, child}}));
    EXPECT_TRUE(DeleteObject(palette));
}

TEST_F(WindowDcTest, ActivationAsksForThePaletteAndOnlyAChangeIsPassedOn) {
    g_windowPalette = MakePalette(99);
    const struct {
        const char* name;
        HWND activate;
        Told asked;    // WM_QUERYNEWPALETTE
        Told changed;  // WM_PALETTECHANGED
    } steps[] = {
        {"the first window to realise changes the system palette", below, {{below, 0}},
         {{below, below}, {above, below}}},
        {"the next one realises the same colours: nothing changes", above, {{above, 0}}, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        received.clear();
        SetActiveWindow(step.activate);
        EXPECT_EQ(MessagesOf(WM_QUERYNEWPALETTE), step.asked);
        EXPECT_EQ(MessagesOf(WM_PALETTECHANGED), Sorted(step.changed));
    }
    EXPECT_TRUE(DeleteObject(g_windowPalette));
}
