// panel_dialog_test.cpp: what PanelDlg does with a panel over its life: panel 3 painted as it is
// erased (its missing background picture falls back to the panel colour, with the once-only
// low-memory warning), the tile laid over a hiding panel, system commands, and the teardown that
// clears the table entry and gives back the secondary window's use.
#include <gtest/gtest.h>

#include "korivan/panels/bitmap_cache.h"
#include "platform/gdi/screen_access.h"
#include "tests/korivan/library_fixture.h"

namespace korivantest {
namespace {

class PanelDialogTest : public LibraryFixture {
protected:
    void SetUp() override {
        MachineSettings settings;
        settings.display = platform::DisplayMode::TrueColor;
        Boot(settings);
    }
    COLORREF PanelPixel(HWND panel, int x, int y) {
        POINT at{static_cast<INT>(x), static_cast<INT>(y)};
        ClientToScreen(panel, &at);
        return platform::gdi::ScreenPixelRgb(at.x, at.y);
    }
};

TEST_F(PanelDialogTest, PageWithoutItsPictureIsFilledWithThePanelColour) {
    std::size_t mark = LogSize();
    ASSERT_EQ(Macro("CP(hwndContext, 3, 0, 0, 1)"), 1);
    Macro("SP(hwndContext, 3, 0, \"\")");
    Wait(100);
    EXPECT_EQ(PanelPixel(Panel(3), 320, 240), RGB(101, 101, 101));
    EXPECT_EQ(PanelPixel(Panel(3), 2, 2), RGB(101, 101, 101));
    std::vector<std::string> boxes = LogLinesSince(mark, "LOW MEMORY WARNING");
    EXPECT_EQ(boxes.size(), 1u) << "picture 303 is not among the pictures: warned once, however often it paints";
    InvalidateRect(Panel(3), nullptr, TRUE);
    Wait(100);
    EXPECT_EQ(LogLinesSince(mark, "LOW MEMORY WARNING").size(), 1u);
}

// The tile is laid over the panel as it is told it is being hidden (WM_SHOWWINDOW, sent before
// the window goes; what shows once it has gone is the windows beneath, repainted).
TEST_F(PanelDialogTest, HidingAPanelCoversItWithItsTile) {
    ASSERT_EQ(Macro("CP(hwndContext, 3, 0, 0, 1)"), 1);
    Macro("SP(hwndContext, 3, 0, \"\")");
    Wait(100);
    HWND panel = Panel(3);
    ASSERT_EQ(PanelPixel(panel, 70, 100), RGB(101, 101, 101));
    SendMessage(panel, WM_SHOWWINDOW, FALSE, 0);
    // Tile 330 is 68 x 95, laid from the client origin: panel pixel (70, 100) is its (2, 5).
    EXPECT_EQ(PanelPixel(panel, 70, 100), PicturePixel(330, 2, 5));
    EXPECT_EQ(PanelPixel(panel, 3, 4), PicturePixel(330, 3, 4));
    EXPECT_EQ(PanelPixel(panel, 140, 195), PicturePixel(330, 4, 5));
}

TEST_F(PanelDialogTest, TeardownClearsTheEntryAndFreesTheRecord) {
    ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);
    HWND panel = Panel(7);
    HGLOBAL block = PanelRecordHandle(panel);
    ASSERT_NE(block, 0);
    DestroyWindow(panel);
    EXPECT_EQ(Panel(7), 0);
    EXPECT_EQ(GlobalSize(block), 0u) << "the record was freed";
}

}  // namespace
}  // namespace korivantest
