// panel_lifecycle_test.cpp: the panel operations as a title calls them: create with relative and
// absolute placement, show, hide, the panel lists, remove (with the video panel), set position,
// and the panel table and records they leave behind.
#include <gtest/gtest.h>

#include <set>

#include "korivan/panels/panel_lists.h"
#include "tests/korivan/library_fixture.h"

namespace korivantest {
namespace {

using PanelLifecycleTest = LibraryFixture;

POINT ClientOrigin(HWND window) {
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    return origin;
}

TEST_F(PanelLifecycleTest, CreatePlacesRelativeToTheOwnersOuterSizeOrInPixels) {
    POINT origin = ClientOrigin(Main());
    RECT outer = WindowRect(Main());
    ASSERT_EQ(Macro("CP(hwndContext, 7, 512, 256, 0)"), 1);
    RECT seven = WindowRect(Panel(7));
    EXPECT_EQ(seven.left, origin.x + (outer.right - outer.left) / 2);
    EXPECT_EQ(seven.top, origin.y + (outer.bottom - outer.top) / 4);
    EXPECT_EQ(seven.right - seven.left, 243) << "the template fits the design at the standard setting";
    EXPECT_EQ(seven.bottom - seven.top, 125);

    ASSERT_EQ(Macro("CP(hwndContext, 4, 10, 20, 1)"), 1);
    RECT four = WindowRect(Panel(4));
    EXPECT_EQ(four.left, origin.x + 10);
    EXPECT_EQ(four.top, origin.y + 20);

    PanelRecord record = Record(Panel(7));
    EXPECT_EQ(record.templateId, 1007);
    EXPECT_EQ(record.viewerInstance, ViewerInstanceHandle());
    EXPECT_EQ(record.ownerWindow, 0) << "owned by Viewer's main window";
    EXPECT_EQ(record.slideInterval, 10000);
    EXPECT_FALSE(IsWindowVisible(Panel(7))) << "created hidden";
    EXPECT_EQ(GetParent(Panel(7)), Main());
}

TEST_F(PanelLifecycleTest, CreatingAgainKeepsThePanelAndBadNumbersFail) {
    ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);
    HWND panel = Panel(7);
    RECT before = WindowRect(panel);
    EXPECT_EQ(Macro("CP(hwndContext, 7, 100, 100, 1)"), 1);
    EXPECT_EQ(Panel(7), panel);
    RECT after = WindowRect(panel);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);

    EXPECT_EQ(Macro("CP(hwndContext, 34, 0, 0, 1)"), 0);
    EXPECT_EQ(Macro("CP(hwndContext, 0, 0, 0, 1)"), 0) << "panel 0 has no template";
    EXPECT_EQ(Panel(0), 0);
    EXPECT_EQ(Macro("CP(0, 7, 0, 0, 1)"), 0) << "no window, no instance";
}

TEST_F(PanelLifecycleTest, ShowAndHide) {
    ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);
    EXPECT_EQ(Macro("SP(hwndContext, 7, 0, `Exit()')"), 0);
    EXPECT_TRUE(IsWindowVisible(Panel(7)));
    EXPECT_STREQ(Record(Panel(7)).closeMacro, "Exit()");
    Macro("SP(hwndContext, 7, 0, \"\")");
    EXPECT_STREQ(Record(Panel(7)).closeMacro, "Exit()") << "an empty close macro keeps the stored one";
    Macro("HP(hwndContext, 7)");
    EXPECT_FALSE(IsWindowVisible(Panel(7)));
    EXPECT_EQ(Macro("SP(hwndContext, 8, 0, \"\")"), 0) << "panel 8 does not exist";
}

class PanelListTest : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        for (int panel : {3, 4, 7}) {
            ASSERT_EQ(Macro("CP(hwndContext, " + std::to_string(panel) + ", 0, 0, 1)"), 1);
            Macro("SP(hwndContext, " + std::to_string(panel) + ", 0, \"\")");
        }
    }
    std::set<int> Visible() {
        std::set<int> shown;
        for (int panel : {3, 4, 7}) {
            if (IsWindowVisible(Panel(panel))) shown.insert(panel);
        }
        return shown;
    }
};

TEST_F(PanelListTest, HideListsNameTheirPanels) {
    static const struct {
        const char* name;
        const char* list;
        std::set<int> stillShown;
    } cases[] = {
        {"empty", "", {3, 4, 7}},
        {"comma and blank", "3, 7", {4}},
        {"tab and newline", "4\t7\n", {3}},
        {"ALL hidden in a word", "small", {}},
        {"-1 inside a number", "2,-15", {}},
        {"beyond the table", "40", {3, 4, 7}},
        {"not a number", "1a 4", {3, 7}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        for (int panel : {3, 4, 7}) ShowWindow(Panel(panel), SW_SHOW);
        Macro(std::string("HPWS(hwndContext, \"") + row.list + "\")");
        EXPECT_EQ(Visible(), row.stillShown);
    }
}

TEST_F(PanelListTest, ShowHideShowsTheListedAndHidesTheRest) {
    Macro("SHP(hwndContext, \"4\")");
    EXPECT_EQ(Visible(), std::set<int>{4});
    Macro("SHP(hwndContext, \"all\")");
    EXPECT_EQ(Visible(), (std::set<int>{3, 4, 7}));
    Macro("SHP(hwndContext, \" , \")");
    EXPECT_EQ(Visible(), std::set<int>{}) << "a list of no numbers hides every panel";
}

TEST_F(PanelListTest, RemovingAListAlsoRemovesTheVideoPanel) {
    HWND video = CreateWindow("Static", "", WS_POPUP, 0, 0, 10, 10, Main(), 0, ViewerInstanceHandle(), nullptr);
    ASSERT_NE(video, 0);
    InstanceSlot().videoPanelWindow = video;
    HWND four = Panel(4);
    Macro("RPWS(hwndContext, \"4\")");
    EXPECT_FALSE(IsWindow(four));
    EXPECT_EQ(Panel(4), 0) << "the panel cleared its own entry";
    EXPECT_NE(Panel(3), 0);
    EXPECT_FALSE(IsWindow(video));
    EXPECT_EQ(InstanceSlot().videoPanelWindow, 0);
}

TEST_F(PanelListTest, RemoveOneOrAll) {
    Macro("RP(hwndContext, 34)");
    EXPECT_NE(Panel(3), 0);
    Macro("RP(hwndContext, 7)");
    EXPECT_EQ(Panel(7), 0);
    EXPECT_NE(Panel(4), 0);
    HWND video = CreateWindow("Static", "", WS_POPUP, 0, 0, 10, 10, Main(), 0, ViewerInstanceHandle(), nullptr);
    InstanceSlot().videoPanelWindow = video;
    Macro("RP(hwndContext, -1)");
    EXPECT_EQ(Panel(3), 0);
    EXPECT_EQ(Panel(4), 0);
    EXPECT_FALSE(IsWindow(video));
}

TEST_F(PanelLifecycleTest, SetPositionUsesTheGivenWindowsClientSizeAsScreenCoordinates) {
    ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);
    EXPECT_EQ(Macro("SPP(hwndContext, 7, 30, 40, 1)"), 1);
    RECT rect = WindowRect(Panel(7));
    EXPECT_EQ(rect.left, 30);
    EXPECT_EQ(rect.top, 40);
    RECT client{};
    GetClientRect(Topic(), &client);
    EXPECT_EQ(Macro("SPP(hwndContext, 7, 512, 512, 0)"), 1);
    rect = WindowRect(Panel(7));
    EXPECT_EQ(rect.left, client.right / 2) << "no origin is added";
    EXPECT_EQ(rect.top, client.bottom / 2);
    EXPECT_EQ(Macro("SPP(hwndContext, 9, 0, 0, 1)"), 0) << "panel 9 does not exist";
}

}  // namespace
}  // namespace korivantest
