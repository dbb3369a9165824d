// window_events_test.cpp: the event log's `window` lines for top-level and pop-up windows
// (create, show, move, hide, destroy, each with its screen rectangle), none for children.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/user/user_fixture.h"

namespace user_test {
namespace {

class WindowEventsTest : public UserTest {
protected:
    static platform::Event WindowEvent(const char* op, HWND hwnd, HWND owner, RECT rect) {
        return platform::Event("window")
            .Str("op", op)
            .Int("hwnd", hwnd)
            .Str("class", RECORDER)
            .Null("template")
            .Int("owner", owner)
            .Rect("rect", rect);
    }
};

TEST_F(WindowEventsTest, ATopLevelWindowIsLoggedThroughItsLife) {
    HWND w = Make(WS_POPUP, {10, 20, 110, 220});
    HWND child = Make(WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, w, 1);
    ShowWindow(w, SW_SHOW);
    SetWindowPos(w, 0, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(w, 0, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(w, 0, 50, 60, 200, 100, SWP_NOZORDER | SWP_NOACTIVATE);  // no change: no line
    SetWindowPos(child, 0, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);         // a child: no line
    ShowWindow(w, SW_HIDE);
    DestroyWindow(w);

    const std::vector<std::string> expected = {
        Expected(WindowEvent("create", w, 0, {10, 20, 110, 220})),
        Expected(WindowEvent("show", w, 0, {10, 20, 110, 220})),
        Expected(WindowEvent("move", w, 0, {50, 60, 150, 260})),
        Expected(WindowEvent("move", w, 0, {50, 60, 250, 160})),
        Expected(WindowEvent("hide", w, 0, {50, 60, 250, 160})),
        Expected(WindowEvent("destroy", w, 0, {50, 60, 250, 160})),
    };
    EXPECT_EQ(Events("window"), expected);
}

TEST_F(WindowEventsTest, AnOwnedPopupNamesItsOwnerAndGoesBeforeIt) {
    HWND main = Make(WS_OVERLAPPED | WS_VISIBLE, {0, 0, 300, 200});
    HWND popup = Make(WS_POPUP | WS_VISIBLE, {20, 30, 120, 130}, main);
    const std::size_t before = Events("window").size();
    DestroyWindow(main);

    std::vector<std::string> events = Events("window");
    ASSERT_GE(events.size(), before);
    events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(before));
    const std::vector<std::string> expected = {
        Expected(WindowEvent("destroy", popup, main, {20, 30, 120, 130})),
        Expected(WindowEvent("destroy", main, 0, {0, 0, 300, 200})),
    };
    EXPECT_EQ(events, expected);
    EXPECT_EQ(Events("window").at(2), Expected(WindowEvent("create", popup, main, {20, 30, 120, 130})));
}

TEST_F(WindowEventsTest, TheSystemMenuIsGrayedByPositionAndAnnouncedWhenItOpens) {
    HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200});
    EXPECT_EQ(GetSystemMenu(Make(WS_POPUP, {0, 0, 10, 10}), FALSE), 0);  // no WS_SYSMENU
    HMENU menu = GetSystemMenu(w, FALSE);
    ASSERT_NE(menu, 0);
    EXPECT_EQ(GetSystemMenu(w, FALSE), menu);
    EXPECT_EQ(GetMenuItemID(menu, 4), SC_MAXIMIZE);

    // A window grays Maximize each time its system menu opens, as a library's panel host does.
    hook = [](const Seen& s) -> std::optional<LRESULT> {
        if (s.message == WM_INITMENUPOPUP && HIWORD(static_cast<DWORD>(s.lParam)) != 0) {
            EnableMenuItem(s.wParam, 4, MF_BYPOSITION | MF_GRAYED);
        }
        return std::nullopt;
    };
    SendMessage(w, WM_SYSCOMMAND, SC_MOUSEMENU, 0);
    const std::vector<Seen> opened = Of(WM_INITMENUPOPUP, w);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].wParam, menu);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(opened[0].lParam)), TRUE);  // the system-menu flag
    EXPECT_NE(GetMenuState(menu, SC_MAXIMIZE, MF_BYCOMMAND) & MF_GRAYED, 0);
    const std::vector<std::string> menus = Events("menu");
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_NE(menus[0].find("[61488,1]"), std::string::npos);  // SC_MAXIMIZE, MF_GRAYED

    EXPECT_EQ(EnableMenuItem(menu, SC_MAXIMIZE, MF_BYCOMMAND | MF_ENABLED), static_cast<BOOL>(MF_GRAYED));
    EXPECT_EQ(EnableMenuItem(menu, 99, MF_BYPOSITION | MF_GRAYED), -1);
    DestroyWindow(w);
    EXPECT_EQ(GetMenuItemCount(menu), -1);  // the copy went with its window
}

}  // namespace
}  // namespace user_test
