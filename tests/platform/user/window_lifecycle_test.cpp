// window_lifecycle_test.cpp: classes and windows coming and going: the order of WM_DESTROY and
// WM_NCDESTROY across a tree with owned pop-ups, properties until WM_NCDESTROY, refused
// creations, copies of the system "BUTTON" class, and the words, longs and relations of windows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/user/window_manager.h"
#include "tests/platform/user/user_fixture.h"

namespace user_test {
namespace {

class WindowLifecycleTest : public UserTest {
protected:
    // Each window's WM_DESTROY and WM_NCDESTROY, in the order they came, as "name:D" / "name:N".
    std::vector<std::string> DestroyTrail(const std::vector<std::pair<HWND, std::string>>& names) const {
        std::vector<std::string> trail;
        for (const Seen& s : seen) {
            if (s.message != WM_DESTROY && s.message != WM_NCDESTROY) continue;
            std::string name = "?";
            for (const auto& [hwnd, n] : names) {
                if (hwnd == s.hwnd) name = n;
            }
            trail.push_back(name + (s.message == WM_DESTROY ? ":D" : ":N"));
        }
        return trail;
    }
};

TEST_F(WindowLifecycleTest, DestroyingATreeTakesOwnedPopupsFirstThenParentsDownAndNcDestroyUp) {
    HWND main = Make(WS_OVERLAPPED | WS_VISIBLE, {0, 0, 400, 300});
    HWND a = Make(WS_CHILD | WS_VISIBLE, {0, 0, 100, 100}, main, 1);
    HWND a1 = Make(WS_CHILD | WS_VISIBLE, {0, 0, 50, 50}, a, 2);
    HWND b = Make(WS_CHILD | WS_VISIBLE, {100, 0, 200, 100}, main, 3);
    // A pop-up made with a child as its parent is owned by that child's top-level window.
    HWND popup = Make(WS_POPUP | WS_VISIBLE, {50, 50, 150, 150}, a1);
    HWND popupChild = Make(WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, popup, 4);
    HWND nested = Make(WS_POPUP | WS_VISIBLE, {60, 60, 90, 90}, popup);
    ASSERT_EQ(GetParent(popup), main);
    ASSERT_EQ(GetParent(nested), popup);
    seen.clear();

    EXPECT_EQ(DestroyWindow(main), TRUE);

    const std::vector<std::string> expected = {
        "nested:D", "nested:N",                                  // the pop-up's own pop-up, whole, first
        "popup:D",  "popupChild:D", "popupChild:N", "popup:N",   // then the pop-up, whole
        "main:D",   "a:D",          "a1:D",         "b:D",       // WM_DESTROY parents before children
        "a1:N",     "a:N",          "b:N",          "main:N",    // WM_NCDESTROY children first
    };
    EXPECT_EQ(DestroyTrail({{main, "main"}, {a, "a"}, {a1, "a1"}, {b, "b"}, {popup, "popup"},
                            {popupChild, "popupChild"}, {nested, "nested"}}),
              expected);
    for (HWND h : {main, a, a1, b, popup, popupChild, nested}) EXPECT_EQ(IsWindow(h), FALSE) << h;
    EXPECT_EQ(DestroyWindow(main), FALSE);
}

TEST_F(WindowLifecycleTest, PropertiesStayReadableUntilWmNcDestroyHasReturned) {
    HWND main = Make(WS_OVERLAPPED, {0, 0, 200, 200});
    HWND child = Make(WS_CHILD, {0, 0, 10, 10}, main, 7);
    ASSERT_EQ(SetProp(main, "DialogProp", 0x1234), TRUE);
    ASSERT_EQ(SetProp(child, MAKEINTRESOURCE(0xC123), 0x5678), TRUE);
    std::vector<std::pair<HWND, HANDLE>> readInNcDestroy;
    hook = [&](const Seen& s) -> std::optional<LRESULT> {
        if (s.message == WM_NCDESTROY) {
            readInNcDestroy.emplace_back(s.hwnd, s.hwnd == main ? GetProp(main, "dialogprop")
                                                                : GetProp(child, MAKEINTRESOURCE(0xC123)));
        }
        return std::nullopt;
    };

    DestroyWindow(main);

    const std::vector<std::pair<HWND, HANDLE>> expected = {{child, 0x5678}, {main, 0x1234}};
    EXPECT_EQ(readInNcDestroy, expected);
    EXPECT_EQ(GetProp(main, "DialogProp"), 0);
}

TEST_F(WindowLifecycleTest, PropertiesAreSetReplacedAndRemovedByNameOrAtom) {
    HWND w = Make(WS_OVERLAPPED, {0, 0, 10, 10});
    EXPECT_EQ(SetProp(w, "Panel", 1), TRUE);
    EXPECT_EQ(SetProp(w, "PANEL", 2), TRUE);  // names match without regard to case
    EXPECT_EQ(GetProp(w, "panel"), 2);
    EXPECT_EQ(GetProp(w, "Other"), 0);
    EXPECT_EQ(RemoveProp(w, "Panel"), 2);
    EXPECT_EQ(GetProp(w, "Panel"), 0);
    EXPECT_EQ(RemoveProp(w, "Panel"), 0);
    EXPECT_EQ(SetProp(0x6FFE, "Panel", 1), FALSE);
    EXPECT_EQ(SetProp(w, nullptr, 1), FALSE);
}

TEST_F(WindowLifecycleTest, DestroyingItselfFromWmDestroyChangesNothing) {
    HWND main = Make(WS_OVERLAPPED, {0, 0, 100, 100});
    HWND child = Make(WS_CHILD, {0, 0, 10, 10}, main, 1);
    hook = [&](const Seen& s) -> std::optional<LRESULT> {
        if (s.message == WM_DESTROY) {
            DestroyWindow(main);
            DestroyWindow(child);
        }
        return std::nullopt;
    };
    seen.clear();
    DestroyWindow(main);
    EXPECT_EQ(Of(WM_DESTROY).size(), 2u);
    EXPECT_EQ(Of(WM_NCDESTROY).size(), 2u);
}

TEST_F(WindowLifecycleTest, CreationSendsNcCreateCreateSizeMoveThenShows) {
    HWND w = Make(WS_OVERLAPPED | WS_VISIBLE, {10, 20, 110, 120}, 0, 0, "Title");
    ASSERT_NE(w, 0);
    std::vector<UINT> order;
    for (const Seen& s : seen) {
        if (s.message == WM_NCCREATE || s.message == WM_CREATE || s.message == WM_SIZE || s.message == WM_MOVE ||
            s.message == WM_SHOWWINDOW) {
            order.push_back(s.message);
        }
    }
    EXPECT_EQ(order, (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW}));
    const auto* cs = reinterpret_cast<const CREATESTRUCT*>(Of(WM_CREATE).at(0).lParam);
    EXPECT_NE(cs, nullptr);
    char text[16];
    EXPECT_EQ(GetWindowText(w, text, sizeof text), 5);
    EXPECT_STREQ(text, "Title");
    EXPECT_EQ(IsWindowVisible(w), TRUE);
}

TEST_F(WindowLifecycleTest, RefusedCreationsAnswerZeroAndLeaveNothing) {
    static const struct {
        const char* name;
        const char* className;
        DWORD style;
        bool withParent;
        LRESULT createAnswer;  // what WM_CREATE answers
    } cases[] = {
        {"unknown class", "NoSuchClass", WS_OVERLAPPED, false, 0},
        {"child without parent", RECORDER, WS_CHILD, false, 0},
        {"WM_CREATE answers -1", RECORDER, WS_OVERLAPPED, false, -1},
        {"child whose WM_CREATE answers -1", RECORDER, WS_CHILD, true, -1},
    };
    HWND parent = Make(WS_OVERLAPPED, {0, 0, 100, 100});
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        seen.clear();
        hook = [&](const Seen& s) -> std::optional<LRESULT> {
            if (s.message == WM_CREATE && row.createAnswer != 0) return row.createAnswer;
            return std::nullopt;
        };
        const std::size_t before = platform::user::User().Windows().Count();
        HWND w = CreateWindow(row.className, "", row.style, 0, 0, 10, 10, row.withParent ? parent : 0, 1, module, nullptr);
        EXPECT_EQ(w, 0);
        EXPECT_EQ(platform::user::User().Windows().Count(), before);
        if (row.createAnswer != 0) {
            EXPECT_EQ(Of(WM_NCDESTROY).size(), 1u);
        }
    }
}

// A class registered as a copy of the system "BUTTON" class, with a procedure that hands on to
// the button's, as a library does for its owner-drawn buttons.
WNDPROC buttonBase = nullptr;
int copiedProcCalls = 0;
LRESULT CopiedButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ++copiedProcCalls;
    return CallWindowProc(buttonBase, hwnd, message, wParam, lParam);
}

TEST_F(WindowLifecycleTest, AClassCopiedFromTheSystemButtonClassMakesWorkingButtons) {
    WNDCLASS wc{};
    ASSERT_EQ(GetClassInfo(0, "BUTTON", &wc), TRUE);
    ASSERT_NE(wc.lpfnWndProc, nullptr);
    EXPECT_STREQ(wc.lpszClassName, "BUTTON");
    buttonBase = wc.lpfnWndProc;
    wc.lpfnWndProc = CopiedButtonProc;
    wc.hInstance = module;
    wc.lpszClassName = "KRV_ODBtn";
    ASSERT_NE(RegisterClass(&wc), 0);
    EXPECT_EQ(RegisterClass(&wc), 0);  // a second class of that name for the same instance

    HWND parent = Make(WS_OVERLAPPED | WS_VISIBLE, {0, 0, 200, 200});
    copiedProcCalls = 0;
    HWND button = CreateWindow("krv_odbtn", "Play", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 10, 10, 50, 20, parent, 256,
                               module, nullptr);
    ASSERT_NE(button, 0);
    EXPECT_GT(copiedProcCalls, 0);
    char name[32];
    EXPECT_EQ(GetClassName(button, name, sizeof name), 9);
    EXPECT_STREQ(name, "KRV_ODBtn");
    EXPECT_EQ(GetWindowLong(button, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&CopiedButtonProc));
    EXPECT_EQ(GetWindowWord(button, GWW_ID), 256);
    char text[16];
    GetWindowText(button, text, sizeof text);
    EXPECT_STREQ(text, "Play");

    WNDCLASS copy{};
    EXPECT_EQ(GetClassInfo(module, "KRV_ODBtn", &copy), TRUE);
    EXPECT_EQ(copy.lpfnWndProc, &CopiedButtonProc);
    EXPECT_EQ(GetClassInfo(0, "KRV_ODBtn", &copy), FALSE);  // not a system class
    EXPECT_EQ(GetClassInfo(0, "NoSuchClass", &copy), FALSE);
    EXPECT_EQ(UnregisterClass("KRV_ODBtn", module), FALSE);  // a window of it still lives
}

TEST_F(WindowLifecycleTest, ClassWordsAndWindowWordsAndLongs) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.cbWndExtra = 6;
    wc.hInstance = module;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = "WithExtra";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND w = CreateWindow("WithExtra", "", WS_POPUP, 0, 0, 10, 10, 0, 0, module, nullptr);
    ASSERT_NE(w, 0);

    const HCURSOR wait = LoadCursor(0, IDC_WAIT);
    EXPECT_EQ(SetClassWord(w, GCW_HCURSOR, wait), wc.hCursor);
    EXPECT_EQ(GetClassWord(w, GCW_HCURSOR), wait);
    EXPECT_EQ(GetWindowWord(w, GWW_HINSTANCE), module);

    EXPECT_EQ(SetWindowLong(w, 2, 0x11223344), 0);
    EXPECT_EQ(GetWindowLong(w, 2), 0x11223344);
    EXPECT_EQ(GetWindowWord(w, 0), 0);
    EXPECT_EQ(GetWindowWord(w, 4), 0x1122);  // little-endian, as the 16-bit machine kept it
    EXPECT_EQ(GetWindowLong(w, 4), 0);       // would read past the six bytes: refused
    EXPECT_TRUE(HasError("GetWindowLong: offset 4"));

    const LONG_PTR style = GetWindowLong(w, GWL_STYLE);
    EXPECT_EQ(style & WS_POPUP, static_cast<LONG_PTR>(WS_POPUP));
    EXPECT_EQ(SetWindowLong(w, GWL_STYLE, style | WS_BORDER), style);
    EXPECT_EQ(GetWindowLong(w, GWL_STYLE), style | WS_BORDER);
    EXPECT_EQ(SetWindowLong(w, GWL_WNDPROC, 0), 0);  // a window is never left without a procedure
    EXPECT_EQ(GetWindowLong(w, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&DefWindowProc));
}

TEST_F(WindowLifecycleTest, ParentsOwnersAndStates) {
    HWND main = Make(WS_OVERLAPPED, {0, 0, 300, 300});
    HWND child = Make(WS_CHILD, {0, 0, 10, 10}, main, 5);
    HWND owned = Make(WS_POPUP, {0, 0, 10, 10}, main);
    HWND ownedViaChild = Make(WS_POPUP, {0, 0, 10, 10}, child);
    HWND loner = Make(WS_POPUP, {0, 0, 10, 10});
    const struct {
        const char* name;
        HWND window;
        HWND parent;
    } cases[] = {
        {"child: its parent", child, main},
        {"owned pop-up: its owner", owned, main},
        {"pop-up made under a child: the child's top-level window", ownedViaChild, main},
        {"top-level window without owner", loner, 0},
        {"overlapped window", main, 0},
        {"not a window", 0x6FFE, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GetParent(row.window), row.parent);
    }
    EXPECT_EQ(IsChild(main, child), TRUE);
    EXPECT_EQ(IsChild(main, owned), FALSE);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), main);
    EXPECT_EQ(GetWindow(main, GW_CHILD), child);
    EXPECT_EQ(IsWindow(child), TRUE);
    EXPECT_EQ(IsWindow(0), FALSE);
    EXPECT_EQ(IsIconic(main), FALSE);
    ShowWindow(main, SW_SHOWMINIMIZED);
    EXPECT_EQ(IsIconic(main), TRUE);
    ShowWindow(main, SW_SHOWNORMAL);
    EXPECT_EQ(IsIconic(main), FALSE);
}

}  // namespace
}  // namespace user_test
