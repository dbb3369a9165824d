// panel_timers_test.cpp: the panels' one-shot timers as a title meets them: a panel shown with a
// close time goes away after it (tenths of a second, at most 65 seconds) and then runs its close
// macro; no close time, no timer; a panel removed first never sees its timer. The show-item timer
// tells the panel that its item's device has finished.
#include <gtest/gtest.h>

#include "korivan/panels/panel_timers.h"
#include "platform/api/mmsystem_mci.h"
#include "tests/korivan/event_fields.h"
#include "tests/korivan/library_fixture.h"
#include "tests/platform/mmsystem/media_builder.h"

namespace korivantest {
namespace {

constexpr char CLOSE_MACRO[] = "SFWC(hwndContext, `Closed', `')";

class PanelTimersTest : public LibraryFixture {
protected:
    void ShowWithCloseTime(int closeTime) {
        ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);
        Macro("SP(hwndContext, 7, " + std::to_string(closeTime) + ", \"" + CLOSE_MACRO + "\")");
    }
    bool ClosedFlag() { return Macro("IF(hwndContext, \"Closed\")") == 1; }
};

TEST_F(PanelTimersTest, APanelClosesItselfAfterItsTimeAndThenRunsItsCloseMacro) {
    struct Case {
        int closeTime;  // tenths of a second
        std::uint64_t ms;
    };
    for (Case c : {Case{30, 3000}, Case{650, 65000}, Case{651, 65000}, Case{700, 65000}}) {
        SCOPED_TRACE(c.closeTime);
        Macro("DF(hwndContext, \"Closed\")");
        std::size_t mark = LogSize();
        ShowWithCloseTime(c.closeTime);
        HWND panel = Panel(7);
        Wait(c.ms - 1);
        EXPECT_EQ(Panel(7), panel);
        EXPECT_FALSE(ClosedFlag());
        Wait(1);
        EXPECT_EQ(Panel(7), 0);
        EXPECT_TRUE(ClosedFlag());
        // The window goes first, then Viewer runs the macro.
        std::vector<std::string> lines = LogLinesSince(mark, "");
        std::size_t destroyed = lines.size(), ran = lines.size();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find("\"op\":\"destroy\"") != std::string::npos && EventInt(lines[i], "hwnd") == panel)
                destroyed = i;
            if (EventString(lines[i], "text") == CLOSE_MACRO && EventString(lines[i], "from") == "library") ran = i;
        }
        ASSERT_LT(destroyed, lines.size());
        ASSERT_LT(ran, lines.size());
        EXPECT_LT(destroyed, ran);
    }
}

TEST_F(PanelTimersTest, WithoutACloseTimeOrACloseMacro) {
    ShowWithCloseTime(0);
    Wait(70000);
    EXPECT_NE(Panel(7), 0) << "close time 0 sets no timer";
    Macro("RP(hwndContext, 7)");

    std::size_t mark = LogSize();
    ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);
    Macro("SP(hwndContext, 7, 5, \"\")");
    Wait(500);
    EXPECT_EQ(Panel(7), 0);
    for (const std::string& line : LogLinesSince(mark, "\"ev\":\"macro\""))
        EXPECT_NE(EventString(line, "from"), "library") << line;
}

TEST_F(PanelTimersTest, APanelRemovedBeforeItsTimeNeverSeesItsTimer) {
    ShowWithCloseTime(30);
    Wait(1000);
    Macro("RP(hwndContext, 7)");
    ASSERT_EQ(Panel(7), 0);
    ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);  // the same panel again, under a new window
    Macro("SP(hwndContext, 7, 0, \"\")");
    Wait(5000);
    EXPECT_NE(Panel(7), 0);
    EXPECT_FALSE(ClosedFlag());
}

TEST_F(PanelTimersTest, TheShowItemTimerReportsTheEndOfTheItemsDevice) {
    m_folder.Write("CHIME.WAV", testsupport::WaveFile(5000));
    ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);
    HWND panel = Panel(7);
    // A device the instance holds open, as a show's sound is.
    MCIDEVICEID device = OpenWaveDevice("C:\\CHIME.WAV");
    ASSERT_NE(device, 0);
    InstanceSlot().mciDeviceId = device;
    std::size_t mark = LogSize();
    SetPanelTimer(panel, TIMER_SHOWITEM, 100);
    Wait(99);
    EXPECT_TRUE(LogLinesSince(mark, "\"command\":\"MCI_CLOSE\"").empty());
    Wait(1);
    std::vector<std::string> closes = LogLinesSince(mark, "\"command\":\"MCI_CLOSE\"");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(EventInt(closes[0], "device"), device);
    EXPECT_EQ(InstanceSlot().mciDeviceId, 0);
    EXPECT_EQ(Panel(7), panel) << "a panel that runs no show stays";
    Wait(1000);
    EXPECT_EQ(LogLinesSince(mark, "\"command\":\"MCI_CLOSE\"").size(), 1u) << "the timer fired once";
}

}  // namespace
}  // namespace korivantest
