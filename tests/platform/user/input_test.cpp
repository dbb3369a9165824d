// input_test.cpp: the mouse, the keys and the system keys as a person gives them (through the
// injection calls) and as windows see them: where mouse messages go, capture, caption drags,
// system commands and DefWindowProc's answers to them, focus and activation in Windows' order.
#include <gtest/gtest.h>

#include "platform/api/user.h"
#include "platform/user/input_injection.h"
#include "tests/platform/user/input_fixture.h"

namespace input_test {
namespace {

using platform::user::InjectButtonDown;
using platform::user::InjectButtonUp;
using platform::user::InjectClick;
using platform::user::InjectDrag;
using platform::user::InjectKey;
using platform::user::InjectMouseMove;
using platform::user::InjectSysCommand;

class InputTest : public InputFixture {
protected:
    // What a window must be to be active: shown, enabled, and top-level without an owner here.
    static bool CanActivateForTest(HWND hwnd) {
        return IsWindowVisible(hwnd) && IsWindowEnabled(hwnd) && GetParent(hwnd) == 0;
    }
};

TEST_F(InputTest, PostedButtonDownArrivesAfterTheCurrentMessageAndBeforeInput) {
    HWND hwnd = TopLevel(100, 100);
    Run();
    Record({WM_USER, WM_USER + 1, WM_LBUTTONDOWN});
    recorder.handlers[WM_USER] = [](HWND h, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> {
        PostMessage(h, WM_LBUTTONDOWN, 10, 10);
        SendMessage(h, WM_USER + 1, 0, 0);  // still inside the current message
        return 0;
    };
    POINT inside = ScreenOf(hwnd, 50, 40);
    InjectButtonDown(inside.x, inside.y);  // queued before the post, taken after it
    PostMessage(hwnd, WM_USER, 0, 0);
    Run();
    const std::vector<Seen> expected = {
        {hwnd, WM_USER, 0, 0},
        {hwnd, WM_USER + 1, 0, 0},
        {hwnd, WM_LBUTTONDOWN, 10, 10},
        {hwnd, WM_LBUTTONDOWN, MK_LBUTTON, Point(50, 40)},
    };
    EXPECT_EQ(recorder.seen, expected);
}

TEST_F(InputTest, MouseGoesToTheTopmostEnabledWindowWithClientCoordinates) {
    HWND lower = TopLevel(100, 100, 200, 150);
    HWND upper = TopLevel(150, 120, 200, 150);
    Run();
    Record({WM_SETCURSOR, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_NCLBUTTONDOWN});
    const POINT overlap{200, 200};
    InjectClick(overlap.x, overlap.y);
    Run();
    POINT client = overlap;
    ScreenToClient(upper, &client);
    std::vector<Seen> expected = {
        {upper, WM_SETCURSOR, upper, static_cast<DWORD>(MAKELPARAM(HTCLIENT, WM_MOUSEMOVE))},
        {upper, WM_SETCURSOR, upper, static_cast<DWORD>(MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN))},
        {upper, WM_LBUTTONDOWN, MK_LBUTTON, Point(client.x, client.y)},
        {upper, WM_SETCURSOR, upper, static_cast<DWORD>(MAKELPARAM(HTCLIENT, WM_LBUTTONUP))},
        {upper, WM_LBUTTONUP, 0, Point(client.x, client.y)},
    };
    EXPECT_EQ(recorder.seen, expected);

    // A disabled window is passed over; its caption answers non-client messages in screen points.
    EnableWindow(upper, FALSE);
    Record({WM_LBUTTONDOWN, WM_NCLBUTTONDOWN});
    InjectButtonDown(overlap.x, overlap.y);
    const RECT lowerRect = WindowRect(lower);
    InjectButtonDown(lowerRect.left + 60, lowerRect.top + 8);  // on its caption
    Run();
    ScreenToClient(lower, &(client = overlap));
    expected = {
        {lower, WM_LBUTTONDOWN, MK_LBUTTON, Point(client.x, client.y)},
        {lower, WM_NCLBUTTONDOWN, static_cast<WPARAM>(HTCAPTION), Point(lowerRect.left + 60, lowerRect.top + 8)},
    };
    EXPECT_EQ(recorder.seen, expected);
}

TEST_F(InputTest, TheCaptureTakesTheMouseEverywhereUntilReleased) {
    HWND hwnd = TopLevel(100, 100);
    HWND other = TopLevel(400, 300);
    Run();
    SetCapture(hwnd);
    EXPECT_EQ(GetCapture(), hwnd);
    Record({WM_MOUSEMOVE, WM_SETCURSOR});
    InjectMouseMove(450, 350);  // over the other window
    Run();
    POINT client{450, 350};
    ScreenToClient(hwnd, &client);
    EXPECT_EQ(recorder.seen, (std::vector<Seen>{{hwnd, WM_MOUSEMOVE, 0, Point(client.x, client.y)}}));

    ReleaseCapture();
    EXPECT_EQ(GetCapture(), 0);
    Record({WM_MOUSEMOVE});
    InjectMouseMove(451, 350);
    Run();
    ASSERT_EQ(recorder.seen.size(), 1u);
    EXPECT_EQ(recorder.seen[0].hwnd, other);

    // A handle that is no window leaves the capture alone; a destroyed window loses it.
    SetCapture(other);
    EXPECT_EQ(SetCapture(0x7777), 0);
    EXPECT_EQ(GetCapture(), other);
    DestroyWindow(other);
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(InputTest, ACaptionDragMovesTheWindowUnlessWindowPosChangingRefuses) {
    static const struct {
        const char* name;
        bool refuse;
    } cases[] = {{"moved", false}, {"refused with SWP_NOMOVE", true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        HWND hwnd = TopLevel(100, 100);
        Run();
        recorder.handlers[WM_WINDOWPOSCHANGING] = [&row](HWND, UINT, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
            if (row.refuse) reinterpret_cast<WINDOWPOS*>(lParam)->flags |= SWP_NOMOVE;
            return std::nullopt;
        };
        Record({WM_SYSCOMMAND, WM_MOVE, WM_NCLBUTTONUP});
        const RECT before = WindowRect(hwnd);
        const int x = before.left + 80;
        const int y = before.top + 8;
        InjectDrag(x, y, x + 37, y + 21);
        Run();
        const RECT after = WindowRect(hwnd);
        const int dx = row.refuse ? 0 : 37;
        const int dy = row.refuse ? 0 : 21;
        EXPECT_EQ(after.left, before.left + dx);
        EXPECT_EQ(after.top, before.top + dy);
        EXPECT_EQ(after.right - after.left, before.right - before.left);
        ASSERT_FALSE(recorder.seen.empty());
        EXPECT_EQ(recorder.seen[0].message, static_cast<UINT>(WM_SYSCOMMAND));
        EXPECT_EQ(recorder.seen[0].wParam & 0xFFF0, SC_MOVE);
        EXPECT_EQ(recorder.Of({WM_MOVE}).size(), row.refuse ? 0u : 1u);
        EXPECT_TRUE(recorder.Of({WM_NCLBUTTONUP}).empty());  // the drag took the release
        recorder.handlers.clear();
        DestroyWindow(hwnd);
    }
}

// A window that goes in the middle of a drag takes its drag with it: a window made after it,
// even under a reused handle, is not moved by the release.
TEST_F(InputTest, ADragEndsWithItsWindow) {
    HWND hwnd = TopLevel(100, 100);
    Run();
    const RECT r = WindowRect(hwnd);
    InjectButtonDown(r.left + 80, r.top + 8);
    Run();
    DestroyWindow(hwnd);
    HWND next = TopLevel(100, 100);
    Run();
    const RECT before = WindowRect(next);
    InjectMouseMove(r.left + 130, r.top + 58);
    InjectButtonUp(r.left + 130, r.top + 58);
    Run();
    const RECT after = WindowRect(next);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
}

// The window swallows the commands so that none of them is carried out.
TEST_F(InputTest, SystemKeysBecomeTheirSystemCommands) {
    HWND hwnd = TopLevel(100, 100);
    Run();
    ASSERT_EQ(GetFocus(), hwnd);
    recorder.handlers[WM_SYSCOMMAND] = [](HWND, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> { return 0; };
    static const struct {
        const char* key;  // nullptr: the system's own call
        WPARAM command;
    } cases[] = {
        {"alt+tab", SC_NEXTWINDOW}, {"alt+shift+tab", SC_PREVWINDOW}, {"ctrl+esc", SC_TASKLIST},
        {"alt", SC_KEYMENU},        {"alt+f4", SC_CLOSE},             {"ALT+SPACE", SC_KEYMENU},
        {"screensaver", SC_SCREENSAVE}, {nullptr, SC_SCREENSAVE},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.key == nullptr ? "InjectSysCommand" : row.key);
        Record({WM_SYSCOMMAND});
        ASSERT_TRUE(row.key == nullptr ? InjectSysCommand(SC_SCREENSAVE) : InjectKey(row.key));
        Run();
        ASSERT_EQ(recorder.seen.size(), 1u);
        EXPECT_EQ(recorder.seen[0].hwnd, hwnd);
        EXPECT_EQ(recorder.seen[0].wParam & 0xFFF0, row.command);
    }
    EXPECT_TRUE(IsWindow(hwnd));
}

// Left to DefWindowProc, the task list and the screen saver show (the event log tells), and
// the lone Alt key and a press on the system-menu box open the system menu.
TEST_F(InputTest, DefWindowProcCarriesOutTheSystemCommandsOfInput) {
    HWND hwnd = TopLevel(100, 100);
    Run();
    Record({WM_INITMENUPOPUP});
    InjectKey("ctrl+esc");
    InjectSysCommand(SC_SCREENSAVE);
    InjectKey("alt");
    const RECT r = WindowRect(hwnd);
    InjectClick(r.left + 8, r.top + 8);  // the system-menu box
    Run();
    EXPECT_EQ(LogCount("\"ev\":\"syscommand\",\"command\":\"tasklist\""), 1u);
    EXPECT_EQ(LogCount("\"ev\":\"syscommand\",\"command\":\"screensave\""), 1u);
    EXPECT_EQ(LogCount("\"ev\":\"menu\""), 2u);
    ASSERT_EQ(recorder.seen.size(), 2u);
    for (const Seen& s : recorder.seen) EXPECT_EQ(HIWORD(s.lParam), TRUE);  // the system menu
    EXPECT_TRUE(IsWindow(hwnd));
}

TEST_F(InputTest, OrdinaryKeysGoToTheFocusAsKeyMessages) {
    HWND hwnd = TopLevel(100, 100);
    HWND child = Child(hwnd, RECORDER_CLASS, 0, 10, 10, 50, 50, 7);
    SetFocus(child);
    Run();
    Record({WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYSCOMMAND, WM_SYSKEYDOWN});
    InjectKey("escape");
    InjectKey("space");
    Run();
    const std::vector<Seen> expected = {
        {child, WM_KEYDOWN, VK_ESCAPE, 1},       {child, WM_CHAR, VK_ESCAPE, 1},
        {child, WM_KEYUP, VK_ESCAPE, 0xC0000001}, {child, WM_KEYDOWN, VK_SPACE, 1},
        {child, WM_CHAR, ' ', 1},                 {child, WM_KEYUP, VK_SPACE, 0xC0000001},
    };
    EXPECT_EQ(recorder.seen, expected);
}

TEST_F(InputTest, UnknownKeyNamesAreRefusedAndQueueNothing) {
    HWND hwnd = TopLevel(100, 100);
    Run();
    ASSERT_EQ(GetFocus(), hwnd);
    static const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"empty", ""},
        {"a modifier with nothing after it", "alt+"},
        {"a lone plus", "+"},
        {"no such function key", "f13"},
        {"function key 0", "f0"},
        {"an unknown modifier", "hyper+q"},
        {"two characters", "ab"},
        {"a modifier that is not one", "q+tab"},
        {"the screen saver is no key to hold Alt with", "alt+screensaver"},
    };
    Record({WM_KEYDOWN, WM_SYSKEYDOWN, WM_SYSCOMMAND});
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(InjectKey(row.key));
    }
    Run();
    EXPECT_TRUE(recorder.seen.empty());
    EXPECT_EQ(LogCount("unknown key"), std::size(cases));
}

TEST_F(InputTest, AltF4FromAChildClosesItsWindowThenDestroysIt) {
    HWND hwnd = TopLevel(100, 100);
    HWND child = Child(hwnd, RECORDER_CLASS, 0, 10, 10, 50, 50, 7);
    SetFocus(child);
    Run();
    Record({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY, WM_NCDESTROY});
    InjectKey("alt+f4");
    Run();
    const std::vector<Seen> expected = {
        {hwnd, WM_SYSCOMMAND, SC_CLOSE, 0}, {hwnd, WM_CLOSE, 0, 0},      {hwnd, WM_DESTROY, 0, 0},
        {child, WM_DESTROY, 0, 0},          {child, WM_NCDESTROY, 0, 0}, {hwnd, WM_NCDESTROY, 0, 0},
    };
    EXPECT_EQ(recorder.seen, expected);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(GetFocus(), 0);
    EXPECT_EQ(GetActiveWindow(), 0);
}

TEST_F(InputTest, WindowStateCommandsMinimiseMaximiseAndRestore) {
    HWND hwnd = TopLevel(100, 100);
    Run();
    const RECT normal = WindowRect(hwnd);
    SendMessage(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(hwnd));
    SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(hwnd));
    SendMessage(hwnd, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_TRUE(IsZoomed(hwnd));
    SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsZoomed(hwnd));
    const RECT restored = WindowRect(hwnd);
    EXPECT_EQ(restored.left, normal.left);
    EXPECT_EQ(restored.bottom, normal.bottom);
}

TEST_F(InputTest, AltTabVisitsEveryWindowAndAltShiftTabGoesBack) {
    HWND a = TopLevel(10, 10);
    HWND b = TopLevel(50, 50);
    HWND c = TopLevel(90, 90);
    Run();
    ASSERT_EQ(GetActiveWindow(), c);
    std::vector<HWND> visited;
    for (int i = 0; i < 3; ++i) {
        InjectKey("alt+tab");
        Run();
        visited.push_back(GetActiveWindow());
    }
    EXPECT_EQ(visited, (std::vector<HWND>{b, a, c}));
    InjectKey("alt+shift+tab");
    Run();
    EXPECT_EQ(GetActiveWindow(), a);
    EXPECT_EQ(GetFocus(), a);
}

TEST_F(InputTest, ActivationAndFocusMessagesComeInWindowsOrder) {
    HWND a = TopLevel(10, 10);
    HWND b = TopLevel(300, 200, 200, 150);
    HWND child = Child(a, RECORDER_CLASS, 0, 10, 10, 50, 50, 7);
    Run();
    ASSERT_EQ(GetActiveWindow(), b);
    const std::initializer_list<UINT> watched = {WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS, WM_SETFOCUS};
    Record(watched);

    // Focus to a child of an inactive window activates that window first.
    EXPECT_EQ(SetFocus(child), b);
    std::vector<Seen> expected = {
        {b, WM_NCACTIVATE, FALSE, a},  {b, WM_ACTIVATE, WA_INACTIVE, a}, {a, WM_NCACTIVATE, TRUE, b},
        {a, WM_ACTIVATE, WA_ACTIVE, b}, {b, WM_KILLFOCUS, a, 0},          {a, WM_SETFOCUS, b, 0},
        {a, WM_KILLFOCUS, child, 0},    {child, WM_SETFOCUS, a, 0},
    };
    EXPECT_EQ(recorder.seen, expected);
    EXPECT_EQ(GetActiveWindow(), a);
    EXPECT_EQ(GetFocus(), child);

    // A press on an inactive window activates it as a click.
    Record(watched);
    InjectClick(350, 250);
    Run();
    expected = {
        {a, WM_NCACTIVATE, FALSE, b},       {a, WM_ACTIVATE, WA_INACTIVE, b}, {b, WM_NCACTIVATE, TRUE, a},
        {b, WM_ACTIVATE, WA_CLICKACTIVE, a}, {child, WM_KILLFOCUS, b, 0},      {b, WM_SETFOCUS, child, 0},
    };
    EXPECT_EQ(recorder.seen, expected);

    // SetActiveWindow refuses what cannot be active and answers the window it replaced.
    EXPECT_EQ(SetActiveWindow(child), 0);
    EXPECT_EQ(SetActiveWindow(a), b);
    ShowWindow(b, SW_HIDE);
    EXPECT_EQ(SetActiveWindow(b), 0);
    EXPECT_EQ(GetActiveWindow(), a);
}

// Procedures may act on the windows while they are told of the activation; the state holds.
TEST_F(InputTest, ActivationSurvivesWindowsThatActInTheirOwnActivationMessages) {
    enum class Act { DestroyLosing, DestroyGaining, ReactivateLosing };
    static const struct {
        const char* name;
        UINT message;
        Act act;
        bool losingLives;
        bool gainingLives;
    } cases[] = {
        {"the losing window destroys itself", WM_NCACTIVATE, Act::DestroyLosing, false, true},
        {"the gaining window destroys itself", WM_ACTIVATE, Act::DestroyGaining, true, false},
        {"the losing window asks to stay active", WM_ACTIVATE, Act::ReactivateLosing, true, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        HWND gaining = TopLevel(300, 200);
        HWND losing = TopLevel(10, 10);
        Run();
        ASSERT_EQ(GetActiveWindow(), losing);
        recorder.handlers[row.message] = [&](HWND h, UINT, WPARAM active, LPARAM) -> std::optional<LRESULT> {
            if (row.act == Act::DestroyLosing && h == losing && active == 0) DestroyWindow(h);
            if (row.act == Act::DestroyGaining && h == gaining && active != 0) DestroyWindow(h);
            if (row.act == Act::ReactivateLosing && h == losing && active == WA_INACTIVE) SetActiveWindow(h);
            return std::nullopt;
        };
        SetActiveWindow(gaining);
        Run();
        recorder.handlers.clear();
        EXPECT_EQ(IsWindow(losing) != FALSE, row.losingLives);
        EXPECT_EQ(IsWindow(gaining) != FALSE, row.gainingLives);
        const HWND active = GetActiveWindow();
        EXPECT_TRUE(active == 0 || CanActivateForTest(active));
        DestroyWindow(losing);
        DestroyWindow(gaining);
        Run();
        EXPECT_EQ(GetActiveWindow(), 0);
    }
}

TEST_F(InputTest, WhenTheActiveWindowGoesItsOwnerIsActivated) {
    HWND owner = TopLevel(10, 10);
    HWND other = TopLevel(300, 10);
    HWND popup = CreateWindow(RECORDER_CLASS, "popup", WS_POPUP | WS_CAPTION | WS_VISIBLE, 50, 50, 100, 80, owner,
                              0, 0, nullptr);
    Run();
    ASSERT_EQ(GetActiveWindow(), popup);
    DestroyWindow(popup);
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_EQ(GetFocus(), owner);
    ShowWindow(owner, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), other);
    ShowWindow(other, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), 0);
    EXPECT_EQ(GetFocus(), 0);
}

TEST_F(InputTest, TheCursorShapeAndPosition) {
    HWND hwnd = TopLevel(100, 100);
    Run();
    const HCURSOR arrow = LoadCursor(0, IDC_ARROW);
    const HCURSOR wait = LoadCursor(0, IDC_WAIT);
    SetCursor(wait);
    // Over the client area, DefWindowProc's WM_SETCURSOR shows the class cursor.
    POINT inside = ScreenOf(hwnd, 20, 20);
    InjectMouseMove(inside.x, inside.y);
    Run();
    EXPECT_EQ(GetCursor(), arrow);

    EXPECT_EQ(SetCursor(0), arrow);  // hidden
    EXPECT_EQ(GetCursor(), 0);
    EXPECT_EQ(SetCursor(0x7777), 0);  // not a cursor: refused
    EXPECT_EQ(GetCursor(), 0);

    SetCursorPos(0, 10000);
    POINT pt{};
    GetCursorPos(&pt);
    EXPECT_EQ(pt.x, 0);
    EXPECT_EQ(pt.y, 479);
    Record({WM_MOUSEMOVE});
    SetCursorPos(inside.x, inside.y);
    Run();
    EXPECT_EQ(recorder.seen, (std::vector<Seen>{{hwnd, WM_MOUSEMOVE, 0, Point(20, 20)}}));
}

TEST_F(InputTest, KeyStateFollowsTheKeysAlreadyTaken) {
    HWND hwnd = TopLevel(100, 100);
    Run();
    std::vector<bool> shiftDuringTab;
    recorder.handlers[WM_SYSKEYDOWN] = [&](HWND, UINT, WPARAM key, LPARAM) -> std::optional<LRESULT> {
        if (key == VK_TAB) shiftDuringTab.push_back((GetKeyState(VK_SHIFT) & 0x8000) != 0);
        return std::nullopt;
    };
    recorder.handlers[WM_SYSCOMMAND] = [](HWND, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> { return 0; };
    InjectKey("alt+shift+tab");
    InjectKey("alt+tab");
    Run();
    EXPECT_EQ(shiftDuringTab, (std::vector<bool>{true, false}));
    EXPECT_EQ(GetKeyState(VK_MENU) & 0x8000, 0);

    POINT inside = ScreenOf(hwnd, 20, 20);
    InjectButtonDown(inside.x, inside.y, platform::user::MouseButton::Right);
    Run();
    EXPECT_NE(GetKeyState(VK_RBUTTON) & 0x8000, 0);
    InjectButtonUp(inside.x, inside.y, platform::user::MouseButton::Right);
    Run();
    EXPECT_EQ(GetKeyState(VK_RBUTTON) & 0x8000, 0);
}

}  // namespace
}  // namespace input_test
