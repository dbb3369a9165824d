// window_subclass_test.cpp: Viewer's windows taken over by the library: panels follow the window
// that owns them, system commands are swallowed while a full-screen panel is up, closing asks
// first, and secondary windows are subclassed once per use and released when they go.
#include <gtest/gtest.h>

#include "korivan/host/secondary_windows.h"
#include "korivan/host/system_commands.h"
#include "korivan/panels/panel_lifecycle.h"
#include "viewer/host/viewer_windows.h"
#include "tests/korivan/library_fixture.h"

namespace korivantest {
namespace {

// A secondary window of the Viewer instance: a top-level frame of its own (no owner, so that
// climbing GetParent from its topic window ends at it) with a topic window inside.
class WindowSubclassTest : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        secondary = CreateWindow(viewer::SECONDARY_WINDOW_CLASS, "Second", WS_OVERLAPPEDWINDOW, 300, 200, 300, 200, 0,
                                 0, ViewerInstanceHandle(), nullptr);
        ASSERT_NE(secondary, 0);
        ShowWindow(secondary, SW_SHOW);
        secondaryTopic = CreateWindow(viewer::TOPIC_WINDOW_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0, 290, 170, secondary,
                                      0, ViewerInstanceHandle(), nullptr);
        ASSERT_NE(secondaryTopic, 0);
    }
    // The secondary topic window as a macro's hwndContext.
    DWORD InSecondary() const { return MAKELONG(secondaryTopic, 0); }

    HWND secondary = 0;
    HWND secondaryTopic = 0;
};

TEST_F(WindowSubclassTest, OwnedPanelsFollowTheirOwnersMove) {
    ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);
    ASSERT_EQ(CP(InSecondary(), 4, 10, 10, 1), 1);
    EXPECT_EQ(Record(Panel(4)).ownerWindow, secondary);
    RECT seven = WindowRect(Panel(7));
    RECT four = WindowRect(Panel(4));
    RECT main = WindowRect(Main());

    SetWindowPos(Main(), 0, main.left + 15, main.top - 7, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

    RECT sevenAfter = WindowRect(Panel(7));
    EXPECT_EQ(sevenAfter.left, seven.left + 15);
    EXPECT_EQ(sevenAfter.top, seven.top - 7);
    RECT fourAfter = WindowRect(Panel(4));
    EXPECT_EQ(fourAfter.left, four.left) << "the secondary window's panel stays";
    EXPECT_EQ(fourAfter.top, four.top);

    RECT second = WindowRect(secondary);
    SetWindowPos(secondary, 0, second.left - 20, second.top + 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    fourAfter = WindowRect(Panel(4));
    EXPECT_EQ(fourAfter.left, four.left - 20);
    EXPECT_EQ(fourAfter.top, four.top + 5);
    EXPECT_EQ(WindowRect(Panel(7)).left, sevenAfter.left);
}

TEST_F(WindowSubclassTest, SecondaryWindowsCountTheirUsesAndAreReleasedWhenDestroyed) {
    WNDPROC original = reinterpret_cast<WNDPROC>(GetWindowLong(secondary, GWL_WNDPROC));
    NS(InSecondary());
    NS(InSecondary());
    INT entry = FindSecondary(secondary);
    ASSERT_GE(entry, 0);
    EXPECT_EQ(Library().secondaryTable[entry].useCount, 2);
    EXPECT_NE(reinterpret_cast<WNDPROC>(GetWindowLong(secondary, GWL_WNDPROC)), original);
    EXPECT_EQ(GetWindowLong(secondary, GWL_STYLE) & static_cast<LONG_PTR>(WS_MAXIMIZEBOX), 0);
    Macro("NS(hwndContext)");
    EXPECT_EQ(FindSecondary(Main()), -1) << "the main window is not a secondary window";

    ASSERT_EQ(CP(InSecondary(), 4, 0, 0, 1), 1);
    EXPECT_EQ(Library().secondaryTable[entry].useCount, 3);
    CP(InSecondary(), 4, 0, 0, 1);
    EXPECT_EQ(Library().secondaryTable[entry].useCount, 4) << "a create of an existing panel adds a use too";
    RP(InSecondary(), 4);
    EXPECT_EQ(Library().secondaryTable[entry].useCount, 3) << "the panel's destruction drops one";

    DestroyWindow(secondary);
    EXPECT_EQ(FindSecondary(secondary), -1) << "every use dropped at once";
}

TEST_F(WindowSubclassTest, SystemCommandsAreSwallowedWhileAFullScreenPanelExists) {
    static const WPARAM commands[] = {SC_NEXTWINDOW, SC_PREVWINDOW, SC_KEYMENU, SC_TASKLIST, SC_SCREENSAVE};
    NS(InSecondary());  // a secondary window filters once it is subclassed
    ASSERT_EQ(Macro("CP(hwndContext, 3, 0, 0, 1)"), 1);
    Macro("SP(hwndContext, 3, 0, \"\")");
    EXPECT_EQ(SystemCommandAllowed(ViewerInstanceHandle()), 0);
    for (WPARAM command : commands) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(SendMessage(Panel(3), WM_SYSCOMMAND, command, 0)) << "the panel swallows it";
    }
    std::size_t mark = LogSize();
    EXPECT_EQ(SendMessage(Main(), WM_SYSCOMMAND, SC_CLOSE, 0), 0);
    EXPECT_EQ(SendMessage(secondary, WM_SYSCOMMAND, SC_CLOSE, 0), 0);
    EXPECT_TRUE(LogLinesSince(mark, "\"ev\":\"msgbox\"").empty()) << "no confirmation while blocked";
    Wait(100);
    EXPECT_TRUE(IsWindow(Main()));
    EXPECT_TRUE(IsWindow(secondary));

    Macro("RP(hwndContext, 3)");
    EXPECT_EQ(SystemCommandAllowed(ViewerInstanceHandle()), 1);
}

// Panels 29 and 33 hold the video window, whose class comes with video playback; the shows
// that make them enter them in the panel table themselves, as this test does with a stand-in.
TEST_F(WindowSubclassTest, EachFullScreenPanelBlocksAndOthersDoNot) {
    static const struct {
        int panel;
        bool blocks;
        bool made;  // created from its template; else entered in the table
    } cases[] = {{3, true, true}, {28, true, true}, {29, true, false}, {33, true, false}, {7, false, true},
                 {9, false, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.panel);
        HWND standIn = 0;
        if (row.made) {
            ASSERT_EQ(Macro("CP(hwndContext, " + std::to_string(row.panel) + ", 0, 0, 1)"), 1);
        } else {
            standIn = CreateWindow("Static", "", WS_POPUP, 0, 0, 640, 480, Main(), 0, ViewerInstanceHandle(), nullptr);
            RegisterPanelWindow(ViewerInstanceHandle(), row.panel, standIn);
        }
        EXPECT_EQ(SystemCommandAllowed(ViewerInstanceHandle()), row.blocks ? 0 : 1);
        if (row.blocks) {
            EXPECT_EQ(SendMessage(Main(), WM_SYSCOMMAND, SC_TASKLIST, 0), 0);
        }
        if (standIn != 0) {
            ClearPanelWindow(ViewerInstanceHandle(), static_cast<WORD>(1000 + row.panel));
            DestroyWindow(standIn);
        }
        Macro("RP(hwndContext, -1)");
        EXPECT_EQ(SystemCommandAllowed(ViewerInstanceHandle()), 1);
    }
}

TEST_F(WindowSubclassTest, ClosingTheMainWindowAsksAndNoKeepsItOpen) {
    std::size_t mark = LogSize();
    AnswerNextBox(IDNO);
    SendMessage(Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
    std::vector<std::string> boxes = LogLinesSince(mark, "\"ev\":\"msgbox\"");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("\"text\":\"Do you wish to exit StarVALE Demo?\""), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("\"caption\":\"Vellum & Quill StarVALE Demo\""), std::string::npos);
    EXPECT_NE(boxes[0].find("\"style\":" + std::to_string(MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO)),
              std::string::npos);
    Wait(100);
    EXPECT_TRUE(IsWindow(Main()));
    EXPECT_TRUE(m_viewer->IsRunning());

    mark = LogSize();
    SendMessage(secondary, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(LogLinesSince(mark, "\"ev\":\"msgbox\"").empty()) << "a secondary window closes without asking";

    AnswerNextBox(IDYES);
    SendMessage(Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
    Wait(100);
    EXPECT_FALSE(m_viewer->IsRunning());
    EXPECT_EQ(InstanceSlot().viewerInstance, 0) << "the instance detached with its window";
}

TEST_F(WindowSubclassTest, ConfirmExitAsksOnlyForExit) {
    std::size_t mark = LogSize();
    EXPECT_EQ(ConfirmExit(Main(), "JumpId(`x')"), 1);
    EXPECT_TRUE(LogLinesSince(mark, "\"ev\":\"msgbox\"").empty());
    AnswerNextBox(IDNO);
    EXPECT_EQ(ConfirmExit(Main(), "exit()"), 0);
    AnswerNextBox(IDYES);
    EXPECT_EQ(ConfirmExit(Main(), nullptr), 1);
}

TEST_F(WindowSubclassTest, ALockedMainWindowStaysWhereItIs) {
    InstanceSlot().mainMoveAllowed = 0;
    RECT before = WindowRect(Main());
    SetWindowPos(Main(), 0, before.left + 30, before.top + 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RECT after = WindowRect(Main());
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    SendMessage(Main(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_FALSE(IsIconic(Main())) << "minimising becomes restoring";
    InstanceSlot().mainMoveAllowed = 1;
    SetWindowPos(Main(), 0, before.left + 30, before.top + 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(WindowRect(Main()).left, before.left + 30);
}

TEST_F(WindowSubclassTest, TheUserCannotResizeASecondaryWindow) {
    NS(InSecondary());
    RECT before = WindowRect(secondary);
    SetWindowPos(secondary, 0, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
    RECT after = WindowRect(secondary);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
    SendMessage(secondary, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_FALSE(IsZoomed(secondary));
}

TEST_F(WindowSubclassTest, CaptionStaysActiveWhileItsOwnPanelActivates) {
    ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);
    EXPECT_EQ(SendMessage(Main(), WM_NCACTIVATE, 0, MAKELPARAM(Panel(7), 0)), 1);
}

TEST_F(WindowSubclassTest, ViewersPrivateMessageIsAnsweredZero) {
    EXPECT_EQ(SendMessage(Main(), 0x706D, 1, 1), 0);
}

}  // namespace
}  // namespace korivantest
