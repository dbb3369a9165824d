// controls_test.cpp: the system "Button" (owner-drawn, and through a class copied from it as a
// title copies it) and "Static" (SS_USERITEM) controls under a person's mouse: capture, the
// highlight following the mouse, the drawing requests and their states, the click report, and
// statics letting the mouse through to their parent.
#include <gtest/gtest.h>

#include "platform/api/user.h"
#include "platform/user/input_injection.h"
#include "tests/platform/user/input_fixture.h"

namespace input_test {
namespace {

using platform::user::InjectButtonDown;
using platform::user::InjectButtonUp;
using platform::user::InjectClick;
using platform::user::InjectMouseMove;

constexpr WORD BUTTON_ID = 256;
constexpr int BUTTON_X = 20;
constexpr int BUTTON_Y = 30;
constexpr int BUTTON_W = 60;
constexpr int BUTTON_H = 24;

WNDPROC baseButtonProc = nullptr;

// A button class copied from the system one with its own procedure, as a title makes it.
LRESULT CopiedButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProc(baseButtonProc, hwnd, message, wParam, lParam);
}

class ControlsTest : public InputFixture {
protected:
    ControlsTest() {
        WNDCLASS wc{};
        EXPECT_TRUE(GetClassInfo(0, "BUTTON", &wc));
        baseButtonProc = wc.lpfnWndProc;
        wc.lpfnWndProc = CopiedButtonProc;
        wc.lpszClassName = "CopiedButton";
        EXPECT_NE(RegisterClass(&wc), 0);
        parent = TopLevel(100, 100, 300, 200);
        button = Child(parent, "CopiedButton", BS_OWNERDRAW, BUTTON_X, BUTTON_Y, BUTTON_W, BUTTON_H, BUTTON_ID);
        Run();
    }

    POINT Inside() const { return ScreenOf(parent, BUTTON_X + 10, BUTTON_Y + 10); }
    POINT Outside() const { return ScreenOf(parent, BUTTON_X + BUTTON_W + 30, BUTTON_Y + 10); }

    // What each drawing request asked for: the action and the state.
    std::vector<std::pair<UINT, UINT>> Drawn() const {
        std::vector<std::pair<UINT, UINT>> out;
        for (const DRAWITEMSTRUCT& d : recorder.drawn) out.emplace_back(d.itemAction, d.itemState);
        return out;
    }

    HWND parent = 0;
    HWND button = 0;
};

TEST_F(ControlsTest, APressReleasedInsideDrawsEachStepAndReportsTheClick) {
    Record({WM_COMMAND});
    bool capturedWhilePressed = false;
    recorder.handlers[WM_DRAWITEM] = [&](HWND, UINT, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if ((item->itemState & ODS_SELECTED) != 0) capturedWhilePressed = GetCapture() == button;
        return TRUE;
    };
    const POINT in = Inside();
    InjectClick(in.x, in.y);
    Run();
    const std::vector<std::pair<UINT, UINT>> expected = {
        {ODA_FOCUS, ODS_FOCUS},
        {ODA_SELECT, ODS_SELECTED | ODS_FOCUS},
        {ODA_SELECT, ODS_FOCUS},
    };
    EXPECT_EQ(Drawn(), expected);
    for (const DRAWITEMSTRUCT& d : recorder.drawn) {
        EXPECT_EQ(d.CtlType, ODT_BUTTON);
        EXPECT_EQ(d.CtlID, BUTTON_ID);
        EXPECT_EQ(d.hwndItem, button);
        EXPECT_NE(d.hDC, 0);
        EXPECT_EQ(d.rcItem.left, 0);
        EXPECT_EQ(d.rcItem.top, 0);
        EXPECT_EQ(d.rcItem.right, BUTTON_W);
        EXPECT_EQ(d.rcItem.bottom, BUTTON_H);
    }
    EXPECT_TRUE(capturedWhilePressed);
    EXPECT_EQ(GetCapture(), 0);
    EXPECT_EQ(GetFocus(), button);
    EXPECT_EQ(recorder.seen, (std::vector<Seen>{{parent, WM_COMMAND, BUTTON_ID,
                                                 static_cast<DWORD>(MAKELPARAM(button, BN_CLICKED))}}));
}

TEST_F(ControlsTest, TheHighlightFollowsTheMouseAndOnlyAReleaseInsideClicks) {
    static const struct {
        const char* name;
        std::vector<bool> moves;  // after the press inside: each move inside (true) or outside
        bool releaseInside;
        std::vector<UINT> selections;  // ODA_SELECT requests: the ODS_SELECTED bit of each
        bool clicked;
    } cases[] = {
        {"dragged out, released outside", {false}, false, {ODS_SELECTED, 0}, false},
        {"out and back in, released inside", {false, true}, true, {ODS_SELECTED, 0, ODS_SELECTED, 0}, true},
        {"in, out, in, out, released outside", {false, true, false}, false, {ODS_SELECTED, 0, ODS_SELECTED, 0}, false},
        {"moved inside only", {true, true}, true, {ODS_SELECTED, 0}, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        SetFocus(parent);
        Run();
        Record({WM_COMMAND});
        const POINT in = Inside();
        const POINT out = Outside();
        InjectButtonDown(in.x, in.y);
        for (bool inside : row.moves) InjectMouseMove(inside ? in.x : out.x, inside ? in.y : out.y);
        InjectButtonUp(row.releaseInside ? in.x : out.x, row.releaseInside ? in.y : out.y);
        Run();
        std::vector<UINT> selections;
        for (const auto& [action, state] : Drawn()) {
            if (action == ODA_SELECT) selections.push_back(state & ODS_SELECTED);
        }
        EXPECT_EQ(selections, row.selections);
        EXPECT_EQ(recorder.seen.size(), row.clicked ? 1u : 0u);
        EXPECT_EQ(GetCapture(), 0);
        EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    }
}

TEST_F(ControlsTest, ADisabledButtonIsDrawnDisabledAndLeavesTheClickToItsParent) {
    Record({WM_COMMAND, WM_LBUTTONDOWN});
    EnableWindow(button, FALSE);
    Run();
    ASSERT_FALSE(recorder.drawn.empty());
    EXPECT_EQ(recorder.drawn.back().itemAction, ODA_DRAWENTIRE);
    EXPECT_EQ(recorder.drawn.back().itemState & ODS_DISABLED, ODS_DISABLED);

    const POINT in = Inside();
    InjectClick(in.x, in.y);
    Run();
    const std::vector<Seen> expected = {{parent, WM_LBUTTONDOWN, MK_LBUTTON, Point(BUTTON_X + 10, BUTTON_Y + 10)}};
    EXPECT_EQ(recorder.seen, expected);
}

TEST_F(ControlsTest, TheSpaceBarPressesTheFocusedButton) {
    SetFocus(button);
    Run();
    Record({WM_COMMAND});
    platform::user::InjectKey("space");
    Run();
    const std::vector<std::pair<UINT, UINT>> expected = {{ODA_SELECT, ODS_SELECTED | ODS_FOCUS},
                                                         {ODA_SELECT, ODS_FOCUS}};
    EXPECT_EQ(Drawn(), expected);
    EXPECT_EQ(recorder.seen.size(), 1u);
}

TEST_F(ControlsTest, LosingTheFocusMidPressCancelsTheClick) {
    Record({WM_COMMAND});
    const POINT in = Inside();
    InjectButtonDown(in.x, in.y);
    Run();
    ASSERT_EQ(GetCapture(), button);
    SetFocus(parent);
    EXPECT_EQ(GetCapture(), 0);
    InjectButtonUp(in.x, in.y);
    Run();
    EXPECT_TRUE(recorder.seen.empty());
}

// A title may take its window down as the click is reported.
TEST_F(ControlsTest, AParentMayDestroyItselfOnTheClick) {
    recorder.handlers[WM_COMMAND] = [](HWND h, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> {
        DestroyWindow(h);
        return 0;
    };
    const POINT in = Inside();
    InjectClick(in.x, in.y);
    InjectClick(in.x, in.y);
    Run();
    EXPECT_FALSE(IsWindow(button));
    EXPECT_FALSE(IsWindow(parent));
    EXPECT_EQ(GetCapture(), 0);
    EXPECT_EQ(GetFocus(), 0);
}

TEST_F(ControlsTest, AUserItemStaticLetsTheCursorAndTheClickThroughToItsParent) {
    HWND hotSpot = Child(parent, "STATIC", SS_USERITEM, 100, 20, 150, 120, 296);
    ASSERT_NE(hotSpot, 0);
    Run();
    Record({WM_SETCURSOR, WM_LBUTTONDOWN, WM_LBUTTONUP});
    const POINT over = ScreenOf(parent, 120, 50);
    InjectClick(over.x, over.y);
    Run();
    const std::vector<Seen> expected = {
        {parent, WM_SETCURSOR, parent, static_cast<DWORD>(MAKELPARAM(HTCLIENT, WM_MOUSEMOVE))},
        {parent, WM_SETCURSOR, parent, static_cast<DWORD>(MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN))},
        {parent, WM_LBUTTONDOWN, MK_LBUTTON, Point(120, 50)},
        {parent, WM_SETCURSOR, parent, static_cast<DWORD>(MAKELPARAM(HTCLIENT, WM_LBUTTONUP))},
        {parent, WM_LBUTTONUP, 0, Point(120, 50)},
    };
    EXPECT_EQ(recorder.seen, expected);
    EXPECT_EQ(SendMessage(hotSpot, WM_NCHITTEST, 0, static_cast<LPARAM>(Point(over.x, over.y))), HTTRANSPARENT);
}

}  // namespace
}  // namespace input_test
