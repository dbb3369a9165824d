// button_drawing_test.cpp: panel buttons as a user sees them: the up face with its caption
// centred in the up colour; pressed, the down face with the caption 2 pixels lower and to the
// right in the down colour; and the KRV_ODBtn class ignoring keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "korivan/panels/button_class.h"
#include "platform/api/kernel_modules.h"
#include "platform/api/kernel_resources.h"
#include "platform/base/bounded_copy.h"
#include "platform/gdi/screen_access.h"
#include "tests/korivan/library_fixture.h"

namespace korivantest {
namespace {

struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    int count = 0;
};

class ButtonDrawingTest : public LibraryFixture {
protected:
    void SetUp() override {
        MachineSettings settings;
        settings.display = platform::DisplayMode::TrueColor;  // colours exact, no palette matching
        Boot(settings);
        ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);
        button = GetDlgItem(Panel(7), 256);
        ASSERT_NE(button, 0);
        PanelRecord* record = LockPanelRecord(Panel(7));
        ASSERT_NE(record, nullptr);
        platform::base::CopyBounded(record->buttons[0].caption, sizeof record->buttons[0].caption, "MMMM");
        UnlockPanelRecord(Panel(7));
        EnableWindow(button, TRUE);
        Macro("SP(hwndContext, 7, 0, \"\")");
        Wait(100);
        origin = POINT{0, 0};
        ClientToScreen(button, &origin);
        GetClientRect(button, &client);
    }

    // Where the caption colour shows on the button and the face there is another colour.
    Box CaptionPixels(COLORREF colour, WORD face) {
        Box box;
        for (int y = 0; y < client.bottom; ++y) {
            for (int x = 0; x < client.right; ++x) {
                if (platform::gdi::ScreenPixelRgb(origin.x + x, origin.y + y) != colour) continue;
                if (PicturePixel(face, x, y) == colour) continue;
                box = Box{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y),
                          box.count + 1};
            }
        }
        return box;
    }
    // How many of a few face pixels, away from the caption, show the face.
    int FacePixelsShown(WORD face) {
        static const POINT at[] = {{1, 1}, {2, 27}, {77, 2}, {76, 26}};
        int shown = 0;
        for (POINT p : at)
            shown += platform::gdi::ScreenPixelRgb(origin.x + p.x, origin.y + p.y) == PicturePixel(face, p.x, p.y);
        return shown;
    }

    HWND button = 0;
    POINT origin{};
    RECT client{};
};

TEST_F(ButtonDrawingTest, ReleasedShowsTheUpFaceAndACentredCaption) {
    EXPECT_EQ(FacePixelsShown(313), 4);
    Box caption = CaptionPixels(RGB(251, 251, 251), 313);
    ASSERT_GT(caption.count, 10) << "the caption is drawn in the up colour";
    int centreX = (caption.left + caption.right) / 2;
    int centreY = (caption.top + caption.bottom) / 2;
    EXPECT_NEAR(centreX, client.right / 2, 2);
    EXPECT_NEAR(centreY, client.bottom / 2, 3);
}

TEST_F(ButtonDrawingTest, PressedShowsTheDownFaceAndTheCaptionMovedByTwo) {
    Box up = CaptionPixels(RGB(251, 251, 251), 313);
    SendMessage(button, BM_SETSTATE, TRUE, 0);
    Wait(50);
    EXPECT_EQ(FacePixelsShown(312), 4);
    Box down = CaptionPixels(RGB(227, 227, 227), 312);
    ASSERT_GT(down.count, 10) << "the caption is drawn in the down colour";
    EXPECT_EQ(down.left, up.left + 2);
    EXPECT_EQ(down.top, up.top + 2);

    SendMessage(button, BM_SETSTATE, FALSE, 0);
    Wait(50);
    EXPECT_EQ(FacePixelsShown(313), 4);
}

TEST_F(ButtonDrawingTest, ButtonsIgnoreKeysAndErasing) {
    EXPECT_EQ(SendMessage(button, WM_KEYDOWN, VK_SPACE, 0), 1);
    EXPECT_EQ(SendMessage(button, WM_CHAR, ' ', 0), 1);
    EXPECT_EQ(SendMessage(button, WM_KEYUP, VK_SPACE, 0), 1);
    EXPECT_EQ(SendMessage(button, WM_ERASEBKGND, 0, 0), 1);
    char name[32] = "";
    GetClassName(button, name, sizeof name);
    EXPECT_STREQ(name, "KRV_ODBtn");
}

}  // namespace
}  // namespace korivantest
