// geometry_test.cpp: SetWindowPos and its flags (a WM_WINDOWPOSCHANGING handler that changes
// them included), the topmost band, ShowWindow, frames from styles, coordinate conversion and
// the system metrics.
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/user/user_fixture.h"

namespace user_test {
namespace {

class GeometryTest : public UserTest {
protected:
    // The top-level windows among `of`, in z-order, topmost first.
    static std::vector<HWND> ZOrder(const std::vector<HWND>& of) {
        std::vector<HWND> order;
        for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h != 0; h = GetWindow(h, GW_HWNDNEXT)) {
            for (HWND wanted : of) {
                if (h == wanted) order.push_back(h);
            }
        }
        return order;
    }
};

TEST_F(GeometryTest, SetWindowPosFlagsKeepWhatTheySay) {
    static const struct {
        const char* name;
        UINT flags;
        RECT expected;  // screen rectangle after SetWindowPos(w, 0, 50, 60, 200, 100, flags)
        bool moved;     // WM_MOVE came
        bool sized;     // WM_SIZE came
    } cases[] = {
        {"no flags: moved and sized", 0, {50, 60, 250, 160}, true, true},
        {"SWP_NOMOVE: sized in place", SWP_NOMOVE, {10, 20, 210, 120}, false, true},
        {"SWP_NOSIZE: moved at its size", SWP_NOSIZE, {50, 60, 150, 140}, true, false},
        {"both: nothing changes", SWP_NOMOVE | SWP_NOSIZE, {10, 20, 110, 100}, false, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        HWND w = Make(WS_POPUP | WS_VISIBLE, {10, 20, 110, 100});
        seen.clear();
        EXPECT_EQ(SetWindowPos(w, 0, 50, 60, 200, 100, row.flags | SWP_NOZORDER | SWP_NOACTIVATE), TRUE);
        EXPECT_TRUE(SameRect(WindowRectOf(w), row.expected));
        EXPECT_EQ(Of(WM_WINDOWPOSCHANGING, w).size(), 1u);
        EXPECT_EQ(Of(WM_WINDOWPOSCHANGED, w).size(), 1u);
        EXPECT_EQ(Of(WM_MOVE, w).size(), row.moved ? 1u : 0u);
        EXPECT_EQ(Of(WM_SIZE, w).size(), row.sized ? 1u : 0u);
        DestroyWindow(w);
    }
}

TEST_F(GeometryTest, AWindowPosChangingHandlerThatAddsNoMoveKeepsTheWindowInPlace) {
    HWND w = Make(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, {30, 40, 330, 240});
    UINT changedFlags = 0;  // what WM_WINDOWPOSCHANGED reports, as a subclass reads it
    hook = [&](const Seen& s) -> std::optional<LRESULT> {
        if (s.message == WM_WINDOWPOSCHANGING) reinterpret_cast<WINDOWPOS*>(s.lParam)->flags |= SWP_NOMOVE;
        if (s.message == WM_WINDOWPOSCHANGED) changedFlags = reinterpret_cast<const WINDOWPOS*>(s.lParam)->flags;
        return std::nullopt;
    };
    seen.clear();
    const std::size_t eventsBefore = Events("window").size();

    EXPECT_EQ(SetWindowPos(w, 0, 200, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER), TRUE);
    EXPECT_TRUE(SameRect(WindowRectOf(w), {30, 40, 330, 240}));
    EXPECT_TRUE(Of(WM_MOVE).empty());
    EXPECT_EQ(Events("window").size(), eventsBefore);  // no `move` event either
    EXPECT_EQ(Of(WM_WINDOWPOSCHANGED).size(), 1u);
    EXPECT_NE(changedFlags & SWP_NOMOVE, 0);

    // The handler may still let a size through while it keeps the position.
    SetWindowPos(w, 0, 200, 200, 100, 50, SWP_NOZORDER);
    EXPECT_TRUE(SameRect(WindowRectOf(w), {30, 40, 130, 90}));

    // A handler that moves the window elsewhere decides where it goes.
    hook = [](const Seen& s) -> std::optional<LRESULT> {
        if (s.message == WM_WINDOWPOSCHANGING) {
            auto* pos = reinterpret_cast<WINDOWPOS*>(s.lParam);
            pos->x = 0;
            pos->y = 0;
        }
        return std::nullopt;
    };
    SetWindowPos(w, 0, 200, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_TRUE(SameRect(WindowRectOf(w), {0, 0, 100, 50}));
}

TEST_F(GeometryTest, TheTopmostBandStaysAboveAndCarriesOwnedPopups) {
    HWND a = Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
    HWND b = Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
    HWND c = Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
    EXPECT_EQ(ZOrder({a, b, c}), (std::vector<HWND>{c, b, a}));  // each new window on top

    SetWindowPos(a, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(ZOrder({a, b, c}), (std::vector<HWND>{a, c, b}));
    EXPECT_NE(GetWindowLong(a, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);

    BringWindowToTop(b);  // the top of the ordinary windows, still under the band
    EXPECT_EQ(ZOrder({a, b, c}), (std::vector<HWND>{a, b, c}));

    HWND owned = Make(WS_POPUP | WS_VISIBLE, {0, 0, 10, 10}, a);
    EXPECT_EQ(ZOrder({a, b, c, owned}), (std::vector<HWND>{owned, a, b, c}));
    EXPECT_NE(GetWindowLong(owned, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);

    SetWindowPos(c, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(ZOrder({a, b, c, owned}), (std::vector<HWND>{c, owned, a, b}));

    SetWindowPos(a, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(GetWindowLong(a, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    EXPECT_EQ(ZOrder({a, b, c, owned}).front(), c);
    std::vector<HWND> order = ZOrder({a, owned});
    EXPECT_EQ(order, (std::vector<HWND>{owned, a}));  // an owned window stays above its owner

    SetWindowPos(b, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(ZOrder({a, b, c, owned}).back(), b);
}

TEST_F(GeometryTest, RaisingAWindowActivatesItUnlessToldNotTo) {
    HWND a = Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
    HWND b = Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
    SetActiveWindow(b);
    SetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(ZOrder({a, b}), (std::vector<HWND>{a, b}));
    EXPECT_EQ(GetActiveWindow(), b);
    // SWP_NOZORDER: the insert-after is ignored, even HWND_TOPMOST.
    SetWindowPos(b, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(ZOrder({a, b}), (std::vector<HWND>{a, b}));
    EXPECT_EQ(GetWindowLong(b, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetActiveWindow(), a);
}

TEST_F(GeometryTest, CoordinatesBeyondSixteenBitsAreClampedNotWrapped) {
    HWND w = Make(WS_POPUP, {0, 0, 10, 10});
    SetWindowPos(w, 0, 40000, -40000, 70000, 5, SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT r = WindowRectOf(w);
    EXPECT_EQ(r.left, 32767);
    EXPECT_EQ(r.top, -32768);
    EXPECT_GE(r.right, r.left);
    EXPECT_GE(r.bottom, r.top);
}

TEST_F(GeometryTest, FrameChangedRecomputesTheClientFromTheNewStyle) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    EXPECT_TRUE(SameRect(ClientRectOf(w), {0, 0, 100, 100}));
    SetWindowLong(w, GWL_STYLE, GetWindowLong(w, GWL_STYLE) | WS_CAPTION);
    EXPECT_TRUE(SameRect(ClientRectOf(w), {0, 0, 100, 100}));  // not before the frame is told
    SetWindowPos(w, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    EXPECT_TRUE(SameRect(ClientRectOf(w), {0, 0, 98, 79}));
}

TEST_F(GeometryTest, FramesFollowTheStyles) {
    const int border = GetSystemMetrics(SM_CXBORDER);
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    const int frame = GetSystemMetrics(SM_CXFRAME);
    const int dialogFrame = GetSystemMetrics(SM_CXDLGFRAME);
    const struct {
        const char* name;
        DWORD style;
        int side;  // the border on every side
        int top;   // border and caption at the top
    } cases[] = {
        {"bare pop-up", WS_POPUP, 0, 0},
        {"border", WS_POPUP | WS_BORDER, border, border},
        {"caption (with its border)", WS_POPUP | WS_CAPTION, border, caption},
        {"overlapped: always a caption", WS_OVERLAPPED, border, caption},
        {"sizing border", WS_POPUP | WS_THICKFRAME, frame, frame},
        {"sizing border and caption", WS_OVERLAPPEDWINDOW, frame, frame + caption - border},
        {"dialog frame", WS_POPUP | WS_DLGFRAME, dialogFrame, dialogFrame},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        HWND w = Make(row.style, {100, 100, 300, 250});
        POINT origin{0, 0};
        ClientToScreen(w, &origin);
        EXPECT_EQ(origin.x, 100 + row.side);
        EXPECT_EQ(origin.y, 100 + row.top);
        const RECT client = ClientRectOf(w);
        EXPECT_EQ(client.right, 200 - 2 * row.side);
        EXPECT_EQ(client.bottom, 150 - row.top - row.side);
        RECT adjusted{0, 0, client.right, client.bottom};
        AdjustWindowRect(&adjusted, static_cast<DWORD>(GetWindowLong(w, GWL_STYLE)), FALSE);
        EXPECT_EQ(adjusted.right - adjusted.left, 200);
        EXPECT_EQ(adjusted.bottom - adjusted.top, 150);
        DestroyWindow(w);
    }
}

TEST_F(GeometryTest, SystemMetricsOfTheStandardScreen) {
    static const struct {
        const char* name;
        int index;
        int value;
    } cases[] = {
        {"SM_CXBORDER", SM_CXBORDER, 1}, {"SM_CYBORDER", SM_CYBORDER, 1}, {"SM_CYCAPTION", SM_CYCAPTION, 20},
        {"SM_CXSCREEN", SM_CXSCREEN, 640}, {"SM_CYSCREEN", SM_CYSCREEN, 480}, {"unknown index", 999, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GetSystemMetrics(row.index), row.value);
    }
    EXPECT_TRUE(SameRect(WindowRectOf(GetDesktopWindow()), {0, 0, 640, 480}));
}

TEST_F(GeometryTest, CoordinatesConvertThroughEveryParent) {
    HWND top = Make(WS_POPUP | WS_BORDER | WS_VISIBLE, {100, 50, 400, 350});
    HWND child = Make(WS_CHILD | WS_VISIBLE, {10, 20, 110, 120}, top, 1);
    HWND grandchild = Make(WS_CHILD | WS_VISIBLE, {5, 5, 25, 25}, child, 2);

    POINT p{1, 2};
    ClientToScreen(grandchild, &p);
    EXPECT_EQ(p.x, 100 + 1 + 10 + 5 + 1);
    EXPECT_EQ(p.y, 50 + 1 + 20 + 5 + 2);
    ScreenToClient(grandchild, &p);
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(p.y, 2);

    EXPECT_TRUE(SameRect(WindowRectOf(grandchild), {116, 76, 136, 96}));
    POINT corners[2] = {{0, 0}, {20, 20}};
    MapWindowPoints(grandchild, top, corners, 2);
    EXPECT_EQ(corners[0].x, 15);
    EXPECT_EQ(corners[0].y, 25);
    EXPECT_EQ(corners[1].x, 35);
    MapWindowPoints(top, 0, corners, 1);  // 0: the screen
    EXPECT_EQ(corners[0].x, 116);
    EXPECT_EQ(corners[0].y, 76);

    // Moving the parent carries its children.
    SetWindowPos(top, 0, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(SameRect(WindowRectOf(grandchild), {16, 26, 36, 46}));
}

TEST_F(GeometryTest, ShowWindowShowsHidesAndAnswersTheOldState) {
    HWND w = Make(WS_POPUP, {0, 0, 50, 50});
    HWND child = Make(WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, w, 1);
    EXPECT_EQ(IsWindowVisible(child), FALSE);  // its parent is hidden
    static const struct {
        const char* name;
        int command;
        BOOL answer;   // visible before
        bool visible;  // after
        std::size_t showMessages;  // WM_SHOWWINDOW sent
    } steps[] = {
        {"SW_SHOW on a hidden window", SW_SHOW, FALSE, true, 1},
        {"SW_SHOW again changes nothing", SW_SHOW, TRUE, true, 0},
        {"SW_HIDE", SW_HIDE, TRUE, false, 1},
        {"SW_HIDE again", SW_HIDE, FALSE, false, 0},
        {"SW_SHOWNORMAL", SW_SHOWNORMAL, FALSE, true, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        seen.clear();
        EXPECT_EQ(ShowWindow(w, step.command), step.answer);
        EXPECT_EQ(IsWindowVisible(w) != FALSE, step.visible);
        EXPECT_EQ(IsWindowVisible(child) != FALSE, step.visible);
        EXPECT_EQ(Of(WM_SHOWWINDOW, w).size(), step.showMessages);
    }
}

}  // namespace
}  // namespace user_test
