// layout_scale_test.cpp: the layout scale between the panels' design sizes and the dialog sizes
// the system font gives: computed once from the first panel; strictly between 9800 and 10200
// panels keep their template size (cut to 638 x 478), otherwise their controls are rescaled to
// the nearest pixel and the panel takes its design size.
#include <gtest/gtest.h>

#include "korivan/panels/layout_scale.h"
#include "tests/korivan/library_fixture.h"

namespace korivantest {
namespace {

using LayoutScaleTest = LibraryFixture;

RECT ChildRect(HWND panel, int id) {
    RECT rect{};
    HWND child = GetDlgItem(panel, id);
    GetWindowRect(child, &rect);
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    MapWindowPoints(0, panel, corners, 2);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

TEST_F(LayoutScaleTest, ScaleIsDesignOverClientTimesTenThousand) {
    // A client area of 10000 pixels makes the design width the scale itself.
    HWND wide = CreateWindow("Static", "", WS_POPUP, 0, 0, 10000, 10000, 0, 0, ViewerInstanceHandle(), nullptr);
    ASSERT_NE(wide, 0);
    RECT client{};
    GetClientRect(wide, &client);
    ASSERT_EQ(client.right, 10000);
    static const struct {
        const char* name;
        INT design;
        bool fits;
    } cases[] = {
        {"9800 is off-scale", 9800, false},
        {"9801 fits", 9801, true},
        {"10000 fits", 10000, true},
        {"10199 fits", 10199, true},
        {"10200 is off-scale", 10200, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ComputeLayoutScale(wide, row.design, 5000);
        EXPECT_EQ(Library().layoutScaleX, row.design);
        EXPECT_EQ(Library().layoutScaleY, 5000);
        EXPECT_EQ(IsLayoutScaleFitting(Library().layoutScaleX), row.fits);
    }
    DestroyWindow(wide);
}

TEST_F(LayoutScaleTest, FirstPanelFixesTheScale) {
    EXPECT_EQ(Library().layoutScaleX, 0);
    ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);
    EXPECT_EQ(Library().layoutScaleX, 10000) << "243 x 125 design, 243 x 125 dialog";
    ASSERT_EQ(Macro("CP(hwndContext, 5, 0, 0, 1)"), 1);
    EXPECT_EQ(Library().layoutScaleX, 10000);
}

// Panels made under each scale: the third button of panel 7 sits at 93 units, 163 pixels,
// in the template.
TEST_F(LayoutScaleTest, PanelsAreRescaledOnlyOutsideTheFittingBand) {
    static const struct {
        const char* name;
        LONG scale;
        INT buttonLeft;
    } cases[] = {
        {"9800", 9800, 160},
        {"9801", 9801, 163},
        {"10199", 10199, 163},
        {"10200", 10200, 166},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Library().layoutScaleX = row.scale;
        Library().layoutScaleY = row.scale;
        ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);
        EXPECT_EQ(ChildRect(Panel(7), 258).left, row.buttonLeft);
        RECT panel = WindowRect(Panel(7));
        EXPECT_EQ(panel.right - panel.left, 243);
        EXPECT_EQ(panel.bottom - panel.top, 125);
        Macro("RP(hwndContext, 7)");
    }
}

TEST_F(LayoutScaleTest, ChildrenRoundToTheNearestPixel) {
    HWND parent = CreateWindow("Static", "", WS_POPUP, 0, 0, 400, 300, 0, 0, ViewerInstanceHandle(), nullptr);
    HWND at100 = CreateWindow("Static", "", WS_CHILD, 100, 10, 20, 20, parent, 0, ViewerInstanceHandle(), nullptr);
    HWND at101 = CreateWindow("Static", "", WS_CHILD, 101, 10, 20, 20, parent, 0, ViewerInstanceHandle(), nullptr);
    Library().layoutScaleX = 12500;
    Library().layoutScaleY = 10000;
    ScalePanelChildren(parent);
    RECT a{};
    RECT b{};
    GetWindowRect(at100, &a);
    GetWindowRect(at101, &b);
    EXPECT_EQ(a.left, 125);
    EXPECT_EQ(b.left, 126);
    EXPECT_EQ(a.right - a.left, 25);
    DestroyWindow(parent);
}

TEST_F(LayoutScaleTest, FittingPanelsAreCutToTheViewerArea) {
    ASSERT_EQ(Macro("CP(hwndContext, 28, 0, 0, 1)"), 1);  // a 366 x 296 unit template: 641 x 481 pixels
    RECT rect = WindowRect(Panel(28));
    EXPECT_EQ(rect.right - rect.left, 638);
    EXPECT_EQ(rect.bottom - rect.top, 478) << "no caption added by the library";
}

class LargeFontsTest : public LibraryFixture {
protected:
    void SetUp() override {
        MachineSettings settings;
        settings.fonts = platform::FontSetting::Large;
        Boot(settings);
    }
};

TEST_F(LargeFontsTest, PanelsTakeTheirDesignSizeAndTheirControlsAreRescaled) {
    ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);
    EXPECT_EQ(Library().layoutScaleX, 243L * 10000 / 313) << "the template is 313 pixels wide";
    RECT rect = WindowRect(Panel(7));
    EXPECT_EQ(rect.right - rect.left, 243);
    EXPECT_EQ(rect.bottom - rect.top, 125);
    EXPECT_EQ(ChildRect(Panel(7), 258).left, 162) << "93 units: 209 pixels, rescaled";
}

}  // namespace
}  // namespace korivantest
