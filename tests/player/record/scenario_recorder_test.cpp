// scenario_recorder_test.cpp: what a recording writes of a person's input on a booted machine:
// the moves that matter, every input at its moment, message boxes by their answers put before
// the input that brought them up, and the machine's settings at the head.
#include "player/record/scenario_recorder.h"

#include <gtest/gtest.h>

#include "platform/api/user_dialogs.h"
#include "platform/api/user_msgbox.h"
#include "platform/core/system.h"
#include "platform/user/message_box.h"
#include "platform/user/user_state.h"
#include "player/run/event_tally.h"

namespace player {
namespace {

class ScenarioRecorderTest : public ::testing::Test {
protected:
    ScenarioRecorderTest() {
        platform::Sys().Log().Observe(&m_recorder);
        m_recorder.Booted(platform::Sys().Config(), platform::Sys().GetClock());
    }

    static void At(std::uint64_t ms) { platform::Sys().GetClock().AdvanceTo(ms); }

    // What follows the head's start line.
    std::string Body() const {
        std::string text = m_recorder.Text();
        std::size_t start = text.find("\nstart\n");
        return start == std::string::npos ? text : text.substr(start + 7);
    }

    EventTally m_tally;
    ScenarioRecorder m_recorder{m_tally};
    platform::Machine m_machine;  // goes first, with the log that tells the recorder
};

TEST_F(ScenarioRecorderTest, WritesTheMovesThatMatterAtTheirMoments) {
    At(100);
    m_recorder.Move(1, 1);
    m_recorder.Move(2, 2);
    At(200);
    m_recorder.Move(3, 3);  // only the last before the press
    m_recorder.Press(3, 3, MouseButtonKind::Left);
    At(216);
    m_recorder.Move(4, 4);  // a frame's moves with the button held: its last
    m_recorder.Move(5, 5);
    At(232);
    m_recorder.Move(6, 6);
    m_recorder.Release(6, 6, MouseButtonKind::Left);
    At(300);
    m_recorder.Move(7, 7);
    m_recorder.Frame(0x4242);  // the machine shows another cursor: the move mattered
    At(400);
    m_recorder.Move(8, 8);
    m_recorder.Frame(0x4242);  // nothing came of it
    At(450);
    m_recorder.Release(8, 8, MouseButtonKind::Right);  // never pressed
    m_recorder.Press(9, 9, MouseButtonKind::Right);
    m_recorder.Release(9, 9, MouseButtonKind::Right);
    m_recorder.Key("alt+f4");
    At(500);
    EXPECT_EQ(Body(),
              "wait-until 200\nmove 3 3\npress 3 3\n"
              "wait-until 216\nmove 5 5\n"
              "wait-until 232\nmove 6 6\nrelease 6 6\n"
              "wait-until 300\nmove 7 7\n"
              "wait-until 400\nmove 8 8\n"  // at its own moment, once an input follows
              "wait-until 450\nrpress 9 9\nrrelease 9 9\nkey alt+f4\n"
              "wait-until 500\nquit\n");
}

// The first box is up 700 ms and answered no; the second, answered at once from the queue, was
// never shown. What the person did while the first was up went to the box and is not written.
TEST_F(ScenarioRecorderTest, WritesBoxesByTheirAnswersBeforeTheInputThatBroughtThemUp) {
    At(1000);
    m_recorder.Press(10, 10, MouseButtonKind::Left);
    m_recorder.Release(10, 10, MouseButtonKind::Left);
    bool shotRecorded = true;
    platform::Sys().Alarms().At(1100, [&] {
        m_recorder.Move(50, 50);
        m_recorder.Press(50, 50, MouseButtonKind::Left);
        m_recorder.Release(50, 50, MouseButtonKind::Left);
        m_recorder.Key("enter");
        shotRecorded = m_recorder.Screenshot("box.png");
    });
    platform::user::User().Answers().Queue(IDNO, 700);
    platform::user::User().Answers().Queue(IDYES);
    EXPECT_EQ(MessageBox(0, "Quit?", "Demo", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBox(0, "Really?", "Demo", MB_YESNO), IDYES);
    At(2000);
    m_recorder.Close();
    m_recorder.Screenshot("after.png");
    EXPECT_FALSE(shotRecorded);
    EXPECT_EQ(Body(),
              "wait-until 1000\npress 10 10\nanswer no after 700\nanswer yes\nrelease 10 10\n"
              "wait-until 2000\nclose\nscreenshot after.png\nquit\n");
}

TEST(ScenarioRecorder, TheHeadSetsTheMachineAsItRan) {
    platform::MachineConfig plain;
    platform::MachineConfig other;
    other.display = platform::DisplayMode::Colors16;
    other.fonts = platform::FontSetting::Large;
    other.waveDevices = {"Sound Driver for PC-Speaker", "SB \"Pro\" \\ 2"};
    other.mpegVideo = false;
    EXPECT_EQ(SettingLines(plain),
              (std::vector<std::string>{"display palette", "fonts standard", "wave-devices none", "video yes"}));
    EXPECT_EQ(SettingLines(other),
              (std::vector<std::string>{"display 16", "fonts large",
                                        R"(wave-devices "Sound Driver for PC-Speaker" "SB \"Pro\" \\ 2")", "video no"}));
}

}  // namespace
}  // namespace player
