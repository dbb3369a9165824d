// topic_window_test.cpp: the topic windows show their topics' pages as a reader sees them on the
// 256-colour screen: the page's background, its heading large and centred at the top, its
// paragraphs word-wrapped inside the margins; a jump repaints the page; each frame shows its own.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/api/gdi_dc.h"
#include "platform/api/user_geometry.h"
#include "platform/api/user_paint.h"
#include "platform/gdi/screen_access.h"
#include "tests/viewer/host/viewer_fixture.h"

namespace testsupport {
namespace {

constexpr COLORREF PARCHMENT = RGB(255, 240, 200);  // none of the static colours: only a palette shows it
constexpr COLORREF NAVY = RGB(0, 0, 128);
constexpr COLORREF MIDNIGHT = RGB(0, 0, 64);
constexpr COLORREF YELLOW = RGB(255, 255, 0);
constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF BLACK = RGB(0, 0, 0);

constexpr int MARGIN = 24;  // what a page leaves blank at each side

// Where pixels of one colour lie in part of a window's client area (client coordinates).
struct Ink {
    int count = 0;
    int left = 0, top = 0, right = 0, bottom = 0;  // bounds, right and bottom exclusive
    int others = 0;                                // pixels of neither this colour nor `except`
};

Ink InkIn(HWND window, RECT area, COLORREF colour, COLORREF except) {
    RECT client{};
    GetClientRect(window, &client);
    area.right = std::min(area.right, client.right);
    area.bottom = std::min(area.bottom, client.bottom);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    Ink ink;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            COLORREF seen = platform::gdi::ScreenPixelRgb(origin.x + x, origin.y + y);
            if (seen == colour) {
                ink.left = ink.count == 0 ? x : std::min(ink.left, x);
                ink.top = ink.count == 0 ? y : std::min(ink.top, y);
                ink.right = std::max(ink.right, x + 1);
                ink.bottom = std::max(ink.bottom, y + 1);
                ++ink.count;
            } else if (seen != except) {
                ++ink.others;
            }
        }
    }
    return ink;
}

RECT Everything() { return RECT{0, 0, 32767, 32767}; }

COLORREF ClientPixel(HWND window, int x, int y) {
    POINT at{static_cast<INT>(x), static_cast<INT>(y)};
    ClientToScreen(window, &at);
    return platform::gdi::ScreenPixelRgb(at.x, at.y);
}

class TopicWindowTest : public ViewerMachine {
protected:
    void SetUp() override {
        Boot("pages");
        instance = StartTitle();
        ASSERT_NE(instance, nullptr);
        host->RunFor(10);
        page = instance->TopicWindow();
        GetClientRect(page, &client);
    }

    void Jump(const char* macro, const char* windowName = nullptr) {
        EXPECT_EQ(instance->RunMacro(macro, windowName, viewer::MacroSource::Scenario), 1);
        host->RunFor(10);
    }

    viewer::ViewerInstance* instance = nullptr;
    HWND page = 0;
    RECT client{};
};

TEST_F(TopicWindowTest, ShowsItsTopicsPage) {
    // The background everywhere the text is not, in the page's own colour.
    EXPECT_EQ(ClientPixel(page, 0, 0), PARCHMENT);
    EXPECT_EQ(ClientPixel(page, client.right - 1, client.bottom - 1), PARCHMENT);
    Ink all = InkIn(page, Everything(), NAVY, PARCHMENT);
    EXPECT_EQ(all.others, 0) << "unsmoothed text: the page has two colours";

    // The heading: the first ink from the top, centred, taller than the text below it.
    Ink heading = InkIn(page, RECT{0, 0, client.right, 48}, NAVY, PARCHMENT);
    ASSERT_GT(heading.count, 0);
    EXPECT_GE(heading.top, 10);
    EXPECT_LE(std::abs(heading.left - (client.right - heading.right)), 2);
    EXPECT_GE(heading.bottom - heading.top, 18);
    Ink firstLine = InkIn(page, RECT{0, static_cast<INT>(heading.bottom + 4), client.right, static_cast<INT>(heading.bottom + 28)}, NAVY, PARCHMENT);
    ASSERT_GT(firstLine.count, 0);
    EXPECT_NEAR(firstLine.left, MARGIN, 2) << "paragraphs start at the left margin";
    EXPECT_LT(firstLine.bottom - firstLine.top, heading.bottom - heading.top);

    // Paragraphs wrapped inside the margins: nothing in them, several lines down the page, and
    // nothing written below the last.
    EXPECT_GE(all.left, MARGIN);
    EXPECT_LE(all.right, client.right - MARGIN);
    EXPECT_GT(all.right, client.right / 2 + 100) << "the long paragraph fills its lines";
    EXPECT_GT(all.bottom - firstLine.bottom, 4 * 14) << "an empty line, then several lines of text";
    Ink below = InkIn(page, RECT{0, static_cast<INT>(all.bottom), client.right, client.bottom}, NAVY, PARCHMENT);
    EXPECT_EQ(below.count, 0);
    EXPECT_EQ(below.others, 0);
}

TEST_F(TopicWindowTest, JumpRepaintsWithTheNewTopic) {
    Ink before = InkIn(page, Everything(), NAVY, PARCHMENT);
    ASSERT_GT(before.count, 0);

    Jump("JumpId(`night')");
    EXPECT_EQ(ClientPixel(page, 0, 0), MIDNIGHT);
    Ink night = InkIn(page, Everything(), YELLOW, MIDNIGHT);
    EXPECT_EQ(night.others, 0) << "nothing of the page before is left";
    ASSERT_GT(night.count, 0);
    EXPECT_LT(night.bottom, 48) << "a heading alone";

    // A topic that sets nothing: black text on white, starting at the top without a heading.
    Jump("JumpId(`plain')");
    EXPECT_EQ(ClientPixel(page, client.right - 1, 0), WHITE);
    Ink plain = InkIn(page, Everything(), BLACK, WHITE);
    EXPECT_EQ(plain.others, 0);
    ASSERT_GT(plain.count, 0);
    EXPECT_LT(plain.top, 32);
    EXPECT_LT(plain.bottom, 48);
}

TEST_F(TopicWindowTest, EachFrameShowsItsOwnTopic) {
    HWND notes = instance->OpenSecondary("notes", nullptr);
    ASSERT_NE(notes, 0);
    host->RunFor(10);
    // Before its first jump a secondary window is an empty white page.
    Ink empty = InkIn(notes, Everything(), WHITE, WHITE);
    EXPECT_GT(empty.count, 0);
    EXPECT_EQ(empty.others, 0);

    Jump("JumpId(`plain')", "notes");
    EXPECT_GT(InkIn(notes, Everything(), BLACK, WHITE).count, 0);
    EXPECT_EQ(instance->TopicShownIn(notes), instance->Title().title.FindTopic("plain"));
    // The main window still shows the start topic: repainted, it draws that page again.
    EXPECT_EQ(instance->TopicShownIn(page), instance->Title().title.FindTopic("welcome"));
    InvalidateRect(page, nullptr, TRUE);
    host->RunFor(10);
    EXPECT_EQ(ClientPixel(page, 0, client.bottom - 1), PARCHMENT);
    EXPECT_GT(InkIn(page, RECT{0, 0, client.right, 48}, NAVY, PARCHMENT).count, 0);

    // Colours of one page, held in the system palette, are not taken from the other.
    Jump("JumpId(`night')", "notes");
    EXPECT_EQ(ClientPixel(notes, 0, 0), MIDNIGHT);
    EXPECT_EQ(ClientPixel(page, 0, client.bottom - 1), PARCHMENT);
}

}  // namespace
}  // namespace testsupport
