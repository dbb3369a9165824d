// painting_test.cpp: invalid areas and WM_PAINT, erasing with the class brush inside BeginPaint,
// UpdateWindow painting at once, and window DCs drawing on the screen where the window is.
#include <gtest/gtest.h>

#include "platform/api/gdi.h"
#include "platform/gdi/screen_access.h"
#include "tests/platform/user/user_fixture.h"

namespace user_test {
namespace {

constexpr COLORREF RED = RGB(255, 0, 0);
constexpr COLORREF BLUE = RGB(0, 0, 255);

class PaintingTest : public UserTest {
protected:
    PaintingTest() {
        WNDCLASS wc{};
        EXPECT_EQ(GetClassInfo(module, RECORDER, &wc), TRUE);
        redBrush = CreateSolidBrush(RED);
        wc.hbrBackground = redBrush;
        wc.lpszClassName = "RedRecorder";
        RegisterClass(&wc);
        window = CreateWindow("RedRecorder", "", WS_POPUP | WS_VISIBLE, 100, 100, 50, 40, 0, 0, module, nullptr);
        platform::user::RunUntilIdle();
        seen.clear();
    }

    // Paints as a window procedure would, recording the PAINTSTRUCTs of `window`.
    void PaintOnWmPaint() {
        hook = [this](const Seen& s) -> std::optional<LRESULT> {
            if (s.message != WM_PAINT) return std::nullopt;
            PAINTSTRUCT ps{};
            BeginPaint(s.hwnd, &ps);
            if (s.hwnd == window) painted.push_back(ps);
            EndPaint(s.hwnd, &ps);
            return 0;
        };
    }

    HBRUSH redBrush = 0;
    HWND window = 0;
    std::vector<PAINTSTRUCT> painted;
};

TEST_F(PaintingTest, AShownWindowIsErasedWithItsClassBrush) {
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(100, 100), RED);
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(149, 139), RED);
    EXPECT_NE(platform::gdi::ScreenPixelRgb(150, 140), RED);
}

TEST_F(PaintingTest, InvalidateRectWithEraseBringsWmEraseBkgndInsideBeginPaint) {
    PaintOnWmPaint();
    const RECT part{10, 10, 20, 20};
    InvalidateRect(window, &part, TRUE);
    RECT update{};
    EXPECT_EQ(GetUpdateRect(window, &update, FALSE), TRUE);
    EXPECT_TRUE(SameRect(update, part));
    EXPECT_TRUE(Of(WM_PAINT).empty());  // only the loop paints

    platform::user::RunUntilIdle();
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_TRUE(SameRect(painted[0].rcPaint, part));
    EXPECT_EQ(painted[0].fErase, FALSE);  // DefWindowProc erased
    ASSERT_EQ(Of(WM_ERASEBKGND).size(), 1u);
    EXPECT_EQ(GetUpdateRect(window, &update, FALSE), FALSE);
}

TEST_F(PaintingTest, InvalidateRectWithoutEraseLeavesTheBackgroundAlone) {
    PaintOnWmPaint();
    InvalidateRect(window, nullptr, FALSE);
    platform::user::RunUntilIdle();
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_TRUE(SameRect(painted[0].rcPaint, {0, 0, 50, 40}));
    EXPECT_TRUE(Of(WM_ERASEBKGND).empty());
}

TEST_F(PaintingTest, AnEraseHandlerThatAnswersZeroLeavesFEraseSet) {
    PaintOnWmPaint();
    Hook paint = hook;
    hook = [paint](const Seen& s) -> std::optional<LRESULT> {
        if (s.message == WM_ERASEBKGND) return 0;
        return paint(s);
    };
    InvalidateRect(window, nullptr, TRUE);
    platform::user::RunUntilIdle();
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted[0].fErase, TRUE);
}

TEST_F(PaintingTest, UpdateWindowPaintsAtOnceAndOnlyWhenInvalid) {
    PaintOnWmPaint();
    UpdateWindow(window);
    EXPECT_TRUE(painted.empty());
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    EXPECT_EQ(painted.size(), 1u);
    platform::user::RunUntilIdle();
    EXPECT_EQ(painted.size(), 1u);  // nothing left for the loop
}

TEST_F(PaintingTest, AProcedureThatNeverBeginsPaintingGetsOneWmPaint) {
    hook = [](const Seen& s) -> std::optional<LRESULT> {
        if (s.message == WM_PAINT) return 0;
        return std::nullopt;
    };
    InvalidateRect(window, nullptr, FALSE);
    EXPECT_EQ(platform::user::RunUntilIdle(), platform::user::LoopEnd::Idle);
    EXPECT_EQ(Of(WM_PAINT).size(), 1u);
}

TEST_F(PaintingTest, HiddenWindowsAreNotPainted) {
    PaintOnWmPaint();
    ShowWindow(window, SW_HIDE);
    platform::user::RunUntilIdle();
    painted.clear();
    InvalidateRect(window, nullptr, TRUE);
    platform::user::RunUntilIdle();
    EXPECT_TRUE(painted.empty());
    ShowWindow(window, SW_SHOW);  // showing uncovers the whole window
    platform::user::RunUntilIdle();
    EXPECT_EQ(painted.size(), 1u);
}

TEST_F(PaintingTest, AWindowDcDrawsAtTheClientOriginAndIsReleasedByItsWindowOnly) {
    HWND other = Make(WS_POPUP, {0, 0, 10, 10});
    HDC hdc = GetDC(window);
    ASSERT_NE(hdc, 0);
    HBRUSH blue = CreateSolidBrush(BLUE);
    const RECT corner{0, 0, 5, 5};
    FillRect(hdc, &corner, blue);
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(100, 100), BLUE);
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(104, 104), BLUE);
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(105, 105), RED);
    // Drawing stops at the window's edge.
    const RECT beyond{45, 35, 80, 80};
    FillRect(hdc, &beyond, blue);
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(149, 139), BLUE);
    EXPECT_NE(platform::gdi::ScreenPixelRgb(150, 140), BLUE);
    EXPECT_EQ(ReleaseDC(other, hdc), 0);
    EXPECT_EQ(ReleaseDC(window, hdc), 1);
    EXPECT_EQ(ReleaseDC(window, hdc), 0);
    DeleteObject(blue);
}

TEST_F(PaintingTest, UncoveringPartOfAWindowRepaintsOnlyThatWindow) {
    HWND cover = Make(WS_POPUP | WS_VISIBLE, {120, 110, 200, 200});
    platform::user::RunUntilIdle();
    PaintOnWmPaint();
    seen.clear();
    SetWindowPos(cover, 0, 300, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    platform::user::RunUntilIdle();
    ASSERT_EQ(Of(WM_PAINT, window).size(), 1u);
    EXPECT_TRUE(SameRect(painted.at(0).rcPaint, {20, 10, 50, 40}));
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(130, 120), RED);
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(180, 180), GetSysColor(COLOR_BACKGROUND));  // the desktop again
}

}  // namespace
}  // namespace user_test

namespace user_test {
namespace {

// Pixels of the caption text colour in the caption strip of a captioned window titled `title`.
int CaptionInk(HINSTANCE module, const char* title) {
    HWND hwnd = CreateWindow(RECORDER, title, WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, 0, 300, 100, 0, 0, module,
                             nullptr);
    platform::user::RunUntilIdle();
    RECT frame{};
    GetWindowRect(hwnd, &frame);
    COLORREF ink = GetSysColor(COLOR_CAPTIONTEXT);
    int count = 0;
    for (int y = frame.top; y < frame.top + GetSystemMetrics(SM_CYCAPTION); ++y)
        for (int x = frame.left; x < frame.right; ++x) count += platform::gdi::ScreenPixelRgb(x, y) == ink ? 1 : 0;
    DestroyWindow(hwnd);
    return count;
}

TEST_F(UserTest, ACaptionShowsItsAmpersandsAsTheyStand) {
    // With mnemonic prefixes "&&&&" would show two ampersands; a caption shows all four.
    int two = CaptionInk(module, "&&");
    int four = CaptionInk(module, "&&&&");
    EXPECT_GT(two, 0);
    EXPECT_GT(four, two * 3 / 2);
}

}  // namespace
}  // namespace user_test

namespace user_test {
namespace {

TEST_F(PaintingTest, AFrameRedrawnOnActivationLeavesTheClientAlone) {
    HWND framed = CreateWindow(RECORDER, "Framed", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 200, 200, 150, 0, 0, module,
                               nullptr);
    platform::user::RunUntilIdle();
    HDC dc = GetDC(framed);
    RECT client{};
    GetClientRect(framed, &client);
    HBRUSH blue = CreateSolidBrush(BLUE);
    FillRect(dc, &client, blue);
    ReleaseDC(framed, dc);
    DeleteObject(blue);
    POINT inside{static_cast<INT>(client.right / 2), static_cast<INT>(client.bottom / 2)};
    ClientToScreen(framed, &inside);

    // Activation moves away and back: the frame is drawn inactive, then active.
    SetActiveWindow(window);
    SetActiveWindow(framed);
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(inside.x, inside.y), BLUE);
    DestroyWindow(framed);
}

}  // namespace
}  // namespace user_test

namespace user_test {
namespace {

// A sizing frame taken away leaves the client area where it was until the window is placed
// again; meanwhile what lies between the border and the client area is still the frame's, drawn
// when it is uncovered. Placed again, even where it stands, the window's client area follows its
// style.
TEST_F(PaintingTest, AFrameFollowsItsStyleWhenTheWindowIsPlaced) {
    HWND framed = CreateWindow(RECORDER, "Framed", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 200, 200, 150, 0, 0, module,
                               nullptr);
    SetWindowLong(framed, GWL_STYLE, GetWindowLong(framed, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_THICKFRAME));
    RECT outer{};
    GetWindowRect(framed, &outer);
    auto clientOrigin = [&] {
        POINT origin{0, 0};
        ClientToScreen(framed, &origin);
        return POINT{static_cast<INT>(origin.x - outer.left), static_cast<INT>(origin.y - outer.top)};
    };
    HWND cover = Make(WS_POPUP | WS_VISIBLE, {150, 150, 300, 400});
    platform::user::RunUntilIdle();
    DestroyWindow(cover);
    platform::user::RunUntilIdle();
    POINT origin = clientOrigin();
    ASSERT_EQ(origin.x, GetSystemMetrics(SM_CXFRAME)) << "not placed yet: the old sizing border";
    for (int x = outer.left + 1; x < outer.left + origin.x; ++x)
        EXPECT_EQ(platform::gdi::ScreenPixelRgb(x, outer.top + 60), GetSysColor(COLOR_BTNFACE)) << x;

    SetWindowPos(framed, 0, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top, SWP_NOZORDER);
    origin = clientOrigin();
    EXPECT_EQ(origin.x, GetSystemMetrics(SM_CXBORDER));
    EXPECT_EQ(origin.y, GetSystemMetrics(SM_CYCAPTION));
    RECT client{};
    GetClientRect(framed, &client);
    EXPECT_EQ(client.right, outer.right - outer.left - 2 * GetSystemMetrics(SM_CXBORDER));
    DestroyWindow(framed);
}

}  // namespace
}  // namespace user_test
