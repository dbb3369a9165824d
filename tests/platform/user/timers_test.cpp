// timers_test.cpp: timers in virtual time: once per period however long the loop waits, as
// WM_TIMER or through a timer procedure, reset and killed, and never after their window is gone.
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/user/user_fixture.h"

namespace user_test {
namespace {

struct ProcCall {
    HWND hwnd;
    UINT message;
    UINT id;
    DWORD time;
};
std::vector<ProcCall> procCalls;
void RecordingTimerProc(HWND hwnd, UINT message, UINT id, DWORD time) { procCalls.push_back({hwnd, message, id, time}); }

class TimersTest : public UserTest {
protected:
    TimersTest() { procCalls.clear(); }

    std::vector<DWORD> TimerTimes(UINT id) const {
        std::vector<DWORD> times;
        for (const Seen& s : Of(WM_TIMER)) {
            if (s.wParam == id) times.push_back(s.time);
        }
        return times;
    }

    HWND window = Make(WS_POPUP, {0, 0, 10, 10});
};

TEST_F(TimersTest, ATimerFiresOncePerPeriodInVirtualTime) {
    const DWORD start = static_cast<DWORD>(Now());
    ASSERT_EQ(SetTimer(window, 7, 100, nullptr), 7);
    platform::user::RunFor(1000);
    std::vector<DWORD> expected;
    for (DWORD k = 1; k <= 10; ++k) expected.push_back(start + 100 * k);
    EXPECT_EQ(TimerTimes(7), expected);
    EXPECT_EQ(Now(), start + 1000);
}

TEST_F(TimersTest, ALoopThatWasBusyGetsOneTimerMessageNotABacklog) {
    SetTimer(window, 1, 50, nullptr);
    platform::Sys().GetClock().AdvanceTo(Now() + 1000);  // the title was busy for a second
    platform::user::RunUntilIdle();
    EXPECT_EQ(TimerTimes(1).size(), 1u);
    // The next one is a period after that one.
    const DWORD fired = TimerTimes(1).at(0);
    platform::user::RunFor(50);
    EXPECT_EQ(TimerTimes(1), (std::vector<DWORD>{fired, fired + 50}));
}

TEST_F(TimersTest, ATimerProcedureIsCalledInsteadOfTheWindowProcedure) {
    SetTimer(window, 3, 40, RecordingTimerProc);
    platform::user::RunFor(100);
    ASSERT_EQ(procCalls.size(), 2u);
    EXPECT_EQ(procCalls[0].hwnd, window);
    EXPECT_EQ(procCalls[0].message, WM_TIMER);
    EXPECT_EQ(procCalls[0].id, 3);
    EXPECT_EQ(procCalls[1].time - procCalls[0].time, 40u);
    EXPECT_TRUE(Of(WM_TIMER).empty());

    // Without a window the system picks the id.
    const UINT id = SetTimer(0, 0, 30, RecordingTimerProc);
    EXPECT_NE(id, 0);
    EXPECT_NE(SetTimer(0, 0, 30, RecordingTimerProc), id);
}

TEST_F(TimersTest, SettingAgainResetsAndKillTimerStops) {
    SetTimer(window, 5, 100, nullptr);
    platform::user::RunFor(60);
    SetTimer(window, 5, 100, nullptr);  // restarts the period from now
    platform::user::RunFor(60);
    EXPECT_TRUE(TimerTimes(5).empty());
    platform::user::RunFor(40);
    EXPECT_EQ(TimerTimes(5).size(), 1u);
    EXPECT_EQ(KillTimer(window, 5), TRUE);
    EXPECT_EQ(KillTimer(window, 5), FALSE);
    platform::user::RunFor(500);
    EXPECT_EQ(TimerTimes(5).size(), 1u);
    EXPECT_EQ(SetTimer(0x6FFE, 1, 10, nullptr), 0);  // not a window
}

TEST_F(TimersTest, ATimerNeverFiresAfterItsWindowIsGone) {
    HWND panel = Make(WS_POPUP, {0, 0, 10, 10});
    SetTimer(panel, 1, 100, nullptr);
    SetTimer(panel, 2, 100, RecordingTimerProc);
    platform::user::RunFor(250);
    ASSERT_EQ(TimerTimes(1).size(), 2u);
    ASSERT_EQ(procCalls.size(), 2u);

    // The window goes while its timer is due: the waiting WM_TIMER goes with it.
    platform::Sys().GetClock().AdvanceTo(Now() + 100);
    DestroyWindow(panel);
    platform::user::RunFor(1000);
    EXPECT_EQ(TimerTimes(1).size(), 2u);
    EXPECT_EQ(procCalls.size(), 2u);
    EXPECT_EQ(KillTimer(panel, 1), FALSE);
}

}  // namespace
}  // namespace user_test
