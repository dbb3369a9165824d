// video_panel_test.cpp: the video control bar as a title makes it (SV, SBVC) and a person uses it:
// lamps and faces that follow the configuration word, the choice pair as radio buttons, the
// switches, a press dragged out doing nothing, the three bound buttons and their actions, one bar
// per instance, and a bar made from a secondary window moving with it.
#include <gtest/gtest.h>

#include "korivan/video/video_button.h"
#include "korivan/video/video_panel_record.h"
#include "korivan/video/video_setup.h"
#include "platform/user/input_injection.h"
#include "tests/korivan/event_fields.h"
#include "tests/korivan/video/video_fixture.h"
#include "viewer/host/viewer_windows.h"

namespace korivantest {
namespace {

// Drives the video control bar from both sides: macros make it and bind its buttons, injected
// mouse input presses them, and the results are read back from the configuration word, the button
// states, the bar's record, the flags set by the commands and the pixels on screen. A bar must be
// made before its controls can be pressed or queried. The configuration word outlives the bar, so
// a change carries over to the next bar of the same boot.
constexpr WORD OFF_UP_FACE = 403;
constexpr WORD ON_UP_FACE = 404;
constexpr int FACE_WIDTH = 98;
constexpr int FACE_HEIGHT = 26;

class VideoPanelTest : public VideoFixture {
protected:
    void SetUp() override { BootOn({"Sound Blaster Wave"}); }
    void BootOn(std::vector<std::string> waveDevices) {
        MachineSettings settings;
        settings.display = platform::DisplayMode::TrueColor;
        settings.waveDevices = std::move(waveDevices);
        BootWith(settings);
    }
    // The bar at (x, y) of the main window's client area, its choices setting flags "left" and "right".
    LONG MakeBar(int x, int y, int rightChoice = 0, const std::string& window = "hwndContext") {
        // The position is packed with y in the low word and x in the high word: (1, 428) becomes
        // 65536 + 428 = 65964. The backquoted strings sit inside the quoted commands without
        // ending them.
        return Macro("SV(" + window + ", " + std::to_string(MAKELONG(y, x)) +
                     ", \"SFWC(hwndContext, `left', `')\", \"Narration\", \"SFWC(hwndContext, `right', `')\", "
                     "\"Music\", " +
                     std::to_string(rightChoice) + ")");
    }
    HWND Bar() const { return InstanceSlot().videoPanelWindow; }
    HWND Control(WORD id) const { return GetDlgItem(Bar(), id); }
    WORD State(WORD id) const { return static_cast<WORD>(SendMessage(Control(id), VBM_GETSTATE, 0, 0)); }
    // Returns a copy taken between lock and unlock, so the checks can go on after the record is
    // released; without a record the copy is all zeroes.
    VideoPanelRecord BarRecord() const {
        VideoPanelRecord copy{};
        if (VideoPanelRecord* record = LockVideoPanelRecord(Bar()); record != nullptr) {
            copy = *record;
            UnlockVideoPanelRecord(Bar());
        }
        return copy;
    }
    POINT Centre(WORD id) const {
        RECT rect = WindowRect(Control(id));
        return {static_cast<INT>((rect.left + rect.right) / 2), static_cast<INT>((rect.top + rect.bottom) / 2)};
    }
    // Clicks at a screen point, so whatever window lies on top there gets the click, and the bar
    // must not be covered. The wait gives the command time to run. A failed ASSERT leaves only
    // this helper, not the test that called it.
    void Press(WORD id) {
        POINT at = Centre(id);
        ASSERT_TRUE(platform::user::InjectClick(at.x, at.y));
        Wait(100);
    }
    bool IsSet(const char* flag) { return Macro("IF(hwndContext, \"" + std::string(flag) + "\")") == 1; }
    // Whether the button shows its on face: read where the on and off faces differ (the lamp).
    bool ShowsLampOn(WORD id) const {
        RECT client{};
        GetClientRect(Control(id), &client);
        for (int y = 0; y < std::min<int>(client.bottom, FACE_HEIGHT); ++y) {
            // Scans each row from the right and lets the first pixel where the two faces differ
            // decide.
            for (int x = std::min<int>(client.right, FACE_WIDTH) - 1; x >= 0; --x) {
                COLORREF on = PicturePixel(ON_UP_FACE, x, y);
                COLORREF off = PicturePixel(OFF_UP_FACE, x, y);
                if (on == off) continue;
                COLORREF shown = ClientPixel(Control(id), x, y);
                EXPECT_TRUE(shown == on || shown == off) << "button " << id << " shows neither face";
                return shown == on;
            }
        }
        ADD_FAILURE() << "the faces do not differ inside button " << id;
        return false;
    }
};

TEST_F(VideoPanelTest, TheBarSitsWhereTheTitleSaysWithLampsThatFollowTheConfiguration) {
    struct Case {
        int rightChoice;
        const char* setting;  // an SMC call before the bar is made, or nothing
        WORD config;
        bool left, right, fullScreen, sound;
    };
    // The choice is held in 0x0010 for left and 0x0020 for right, so right turns 0x001A into
    // 0x002A. Type 5 swaps 0x0002 for 0x0004, giving 0x001C; type 0 clears 0x0008, which with the
    // right choice leaves 0x0022.
    const Case cases[] = {
        {0, nullptr, 0x001A, true, false, false, true},
        {1, nullptr, 0x002A, false, true, false, true},
        {0, "SMC(hwndContext, 5)", 0x001C, true, false, true, true},
        {1, "SMC(hwndContext, 0)", 0x0022, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        // A reboot for each row puts the word back to its default and removes the last bar;
        // otherwise SV would hand back that bar unchanged.
        BootOn({"Sound Blaster Wave"});
        if (c.setting != nullptr) Macro(c.setting);
        EXPECT_EQ(MakeBar(1, 428, c.rightChoice), 0);
        ASSERT_NE(Bar(), 0);
        Wait(50);
        EXPECT_EQ(Config(), c.config);
        POINT origin{0, 0};
        ClientToScreen(Main(), &origin);
        RECT bar = WindowRect(Bar());
        EXPECT_EQ(bar.left, origin.x + 1);
        EXPECT_EQ(bar.top, origin.y + 428);
        EXPECT_TRUE(IsWindowVisible(Bar()));
        auto lamp = [](bool on) { return on ? VBS_ON : VBS_OFF; };
        EXPECT_EQ(State(LEFT_CHOICE_ID), lamp(c.left));
        EXPECT_EQ(State(RIGHT_CHOICE_ID), lamp(c.right));
        EXPECT_EQ(State(FULL_SCREEN_ID), lamp(c.fullScreen));
        EXPECT_EQ(State(SOUND_ID), lamp(c.sound));
        EXPECT_EQ(ShowsLampOn(LEFT_CHOICE_ID), c.left);
        EXPECT_EQ(ShowsLampOn(RIGHT_CHOICE_ID), c.right);
        EXPECT_EQ(ShowsLampOn(SOUND_ID), c.sound);
        EXPECT_FALSE(IsWindowEnabled(Control(FULL_SCREEN_ID))) << "nothing enables the full-screen switch";
        EXPECT_STREQ(BarRecord().videoButtons[3].caption, "Sound");
    }
}

TEST_F(VideoPanelTest, WithoutAWaveDeviceTheSoundSwitchIsOffAndDisabled) {
    BootOn({});
    MakeBar(1, 428);
    EXPECT_EQ(State(SOUND_ID), VBS_OFF);
    EXPECT_FALSE(IsWindowEnabled(Control(SOUND_ID)));
}

TEST_F(VideoPanelTest, TheChoicePairActsAsRadioButtons) {
    MakeBar(1, 428);
    std::size_t mark = LogSize();
    Press(LEFT_CHOICE_ID);  // already chosen: nothing
    // Pressing the lit button must not run its command; this is checked before a later press sets
    // the same flag for real.
    EXPECT_FALSE(IsSet("left"));
    EXPECT_EQ(Config(), 0x001A);
    EXPECT_EQ(State(LEFT_CHOICE_ID), VBS_ON);

    Press(RIGHT_CHOICE_ID);
    EXPECT_TRUE(IsSet("right"));
    EXPECT_EQ(Config(), 0x002A);
    EXPECT_EQ(State(RIGHT_CHOICE_ID), VBS_ON);
    EXPECT_EQ(State(LEFT_CHOICE_ID), VBS_OFF);
    EXPECT_TRUE(ShowsLampOn(RIGHT_CHOICE_ID));
    EXPECT_FALSE(ShowsLampOn(LEFT_CHOICE_ID));
    EXPECT_FALSE(IsSet("left"));

    Press(LEFT_CHOICE_ID);
    EXPECT_TRUE(IsSet("left"));
    EXPECT_EQ(Config(), 0x001A);
    EXPECT_TRUE(LogLinesSince(mark, "\"ev\":\"msgbox\"").empty());
}

TEST_F(VideoPanelTest, AChoiceWithoutACommandStillSwitchesTheChoice) {
    // 428 has a zero high word, so the bar sits at x = 0, y = 428.
    Macro("SV(hwndContext, 428, \"\", \"One\", \"\", \"Two\", 0)");
    Press(RIGHT_CHOICE_ID);
    EXPECT_EQ(Config(), 0x002A);
    EXPECT_EQ(State(RIGHT_CHOICE_ID), VBS_ON);
}

TEST_F(VideoPanelTest, APressDraggedOutOfTheButtonAndReleasedThereDoesNothing) {
    MakeBar(1, 428);
    POINT at = Centre(RIGHT_CHOICE_ID);
    // Button down and up are injected apart, so the states between them can be read. The word is
    // read after the release and must still hold the left choice.
    ASSERT_TRUE(platform::user::InjectButtonDown(at.x, at.y));
    Wait(20);
    EXPECT_EQ(State(RIGHT_CHOICE_ID), VBS_ON | VBS_PRESSED) << "lit at once";
    EXPECT_EQ(State(LEFT_CHOICE_ID), VBS_OFF);
    ASSERT_TRUE(platform::user::InjectMouseMove(at.x, at.y - 100));
    Wait(20);
    EXPECT_EQ(State(RIGHT_CHOICE_ID), VBS_OFF) << "dragged out: as before the press";
    EXPECT_EQ(State(LEFT_CHOICE_ID), VBS_ON);
    ASSERT_TRUE(platform::user::InjectMouseMove(at.x, at.y));
    Wait(20);
    EXPECT_EQ(State(RIGHT_CHOICE_ID), VBS_ON | VBS_PRESSED) << "back in: the press again";
    EXPECT_EQ(State(LEFT_CHOICE_ID), VBS_OFF);
    ASSERT_TRUE(platform::user::InjectMouseMove(at.x, at.y - 100));
    ASSERT_TRUE(platform::user::InjectButtonUp(at.x, at.y - 100));
    Wait(100);
    EXPECT_EQ(State(RIGHT_CHOICE_ID), VBS_OFF);
    EXPECT_EQ(State(LEFT_CHOICE_ID), VBS_ON);
    EXPECT_EQ(Config(), 0x001A);
    EXPECT_FALSE(IsSet("right"));
}

TEST_F(VideoPanelTest, TheSoundSwitchTogglesTheSoundBitAndTheKeyboardDoesNothing) {
    MakeBar(1, 428);
    POINT at = Centre(SOUND_ID);
    ASSERT_TRUE(platform::user::InjectButtonDown(at.x, at.y));
    Wait(20);
    // A switch shows at once the state it would take on release: it was on, so the press shows
    // off.
    EXPECT_EQ(State(SOUND_ID), VBS_OFF | VBS_PRESSED) << "the pressed off face";
    ASSERT_TRUE(platform::user::InjectButtonUp(at.x, at.y));
    Wait(100);
    EXPECT_EQ(State(SOUND_ID), VBS_OFF);
    EXPECT_EQ(Config(), 0x0012);
    EXPECT_FALSE(ShowsLampOn(SOUND_ID));
    Press(SOUND_ID);
    EXPECT_EQ(Config(), 0x001A);
    EXPECT_TRUE(ShowsLampOn(SOUND_ID));

    // Gives the button the focus so that the key is meant for it; the unchanged word then shows
    // that it ignores the space bar.
    SetFocus(Control(SOUND_ID));
    ASSERT_TRUE(platform::user::InjectKey("space"));
    Wait(100);
    EXPECT_EQ(Config(), 0x001A);
    EXPECT_EQ(State(SOUND_ID), VBS_ON);
}

TEST_F(VideoPanelTest, SetUpTwiceGivesTheFirstBarAndChangesNothing) {
    MakeBar(1, 428);
    HWND first = Bar();
    // Everything differs from the first call: position, commands, captions and choice. Had the
    // choice been taken, the word would read 0x002A.
    LONG again = Macro("SV(hwndContext, 100, \"Exit()\", \"Other\", \"Exit()\", \"Else\", 1)");
    EXPECT_EQ(again, first);
    EXPECT_EQ(Bar(), first);
    EXPECT_EQ(Config(), 0x001A) << "the choice bits are kept";
    VideoPanelRecord record = BarRecord();
    EXPECT_STREQ(record.videoButtons[0].caption, "Narration");
    EXPECT_STREQ(record.videoButtons[1].command, "SFWC(hwndContext, `right', `')");
}

TEST_F(VideoPanelTest, TheBoundButtonsRunTheirMacrosAfterTheirVideoActions) {
    MakeBar(1, 428);
    // Button numbers 0 to 2 of SBVC have the control ids 256 to 258, and a button stays disabled
    // until it is bound.
    EXPECT_FALSE(IsWindowEnabled(Control(256)));
    EXPECT_EQ(Macro("SBVC(hwndContext, 0, \"SFWC(hwndContext, `zero', `')\", \"Play\", 0)"), 0);
    EXPECT_TRUE(IsWindowEnabled(Control(256)));
    Press(256);
    EXPECT_TRUE(IsSet("zero"));

    // Action 2 removes every panel but the playing video's, and keeps the bar.
    ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);
    Macro("SP(hwndContext, 7, 0, \"\")");
    Macro("SBVC(hwndContext, 2, \"SFWC(hwndContext, `two', `')\", \"Others\", 2)");
    Macro("PV(hwndContext, \"C:\\\\VID\\\\RAW8.AVI\")");
    Wait(100);
    ASSERT_NE(Panel(29), 0);
    // Panel 29 covers the bar, and an injected click would reach the panel and remove it, so the
    // message goes straight to the bar.
    SendMessage(Bar(), WM_COMMAND, 258, MAKELONG(Control(258), BN_CLICKED));  // under panel 29: as its click would
    Wait(100);
    EXPECT_TRUE(IsSet("two"));
    EXPECT_EQ(Panel(7), 0);
    EXPECT_NE(Panel(29), 0) << "the video plays on";
    EXPECT_NE(Device(), 0);
    EXPECT_NE(Bar(), 0);
    // Uncovers the bar again, because the next press is a real click at a screen point.
    Macro("RP(hwndContext, 29)");

    // Action 1 destroys the bar itself.
    Macro("SBVC(hwndContext, 1, \"SFWC(hwndContext, `one', `')\", \"Close\", 1)");
    Press(257);
    // The command runs although the action has already destroyed the bar and its record, so its
    // text has to be taken from the record before the action.
    EXPECT_TRUE(IsSet("one"));
    EXPECT_EQ(Bar(), 0);
    EXPECT_EQ(InstanceSlot().videoPanelWindow, 0);
}

TEST_F(VideoPanelTest, BindingKeepsTheFirstActionRefusesOtherNumbersAndUnbindsWithAnEmptyCommand) {
    MakeBar(1, 428);
    Macro("SBVC(hwndContext, 0, \"SFWC(hwndContext, `zero', `')\", \"Play\", 0)");
    // The last argument asks for action 1, but the binding counts as the same by its command and
    // caption, so action 0 stays.
    Macro("SBVC(hwndContext, 0, \"SFWC(hwndContext, `zero', `')\", \"Play\", 1)");
    EXPECT_EQ(BarRecord().buttons[0].action, 0) << "the same command and caption change nothing";
    Macro("SBVC(hwndContext, 3, \"SFWC(hwndContext, `three', `')\", \"Three\", 0)");
    for (const ButtonRecord& button : BarRecord().buttons)
        EXPECT_EQ(std::string(button.command).find("three"), std::string::npos);
    Macro("SBVC(hwndContext, 0, \"\", \"\", 3)");
    EXPECT_FALSE(IsWindowEnabled(Control(256)));
    EXPECT_STREQ(BarRecord().buttons[0].command, "");
    // The limit is on button numbers, not on actions: action 3 is stored, even while the button is
    // being unbound.
    EXPECT_EQ(BarRecord().buttons[0].action, 3);
    // The refused binding answers 0 as well, so the record has to be read to tell it from one that
    // was taken.
    EXPECT_EQ(Macro("SBVC(hwndContext, 0, \"" + std::string(128, 'x') + "\", \"Long\", 0)"), 0);
    EXPECT_STREQ(BarRecord().buttons[0].command, "") << "a command longer than its field binds nothing";
}

TEST_F(VideoPanelTest, AnExitButtonAsksFirst) {
    MakeBar(1, 428);
    Macro("SBVC(hwndContext, 2, \"Exit()\", \"Exit\", 0)");
    std::size_t mark = LogSize();
    // Set up before the press, because the box comes up while the click is being handled.
    AnswerNextBox(IDNO);
    Press(258);
    EXPECT_EQ(LogLinesSince(mark, "\"ev\":\"msgbox\"").size(), 1u);
    EXPECT_TRUE(IsWindow(Main()));
    EXPECT_NE(Bar(), 0);
}

TEST_F(VideoPanelTest, TheBarGoesWithThePanelsAndTakesItsRecordWithIt) {
    MakeBar(1, 428);
    HWND bar = Bar();
    Macro("RP(hwndContext, -1)");
    EXPECT_FALSE(IsWindow(bar));
    EXPECT_EQ(Bar(), 0);
    EXPECT_EQ(Config(), 0x001A) << "the settings live on";
    // 0 again shows that the slot was cleared, since a bar still held there would have had its
    // handle answered.
    EXPECT_EQ(MakeBar(1, 428), 0);
    EXPECT_NE(Bar(), 0) << "a new bar can be made";
}

TEST_F(VideoPanelTest, ABarMadeFromASecondaryWindowSitsOnItAndMovesWithIt) {
    HWND secondary = CreateWindow(viewer::SECONDARY_WINDOW_CLASS, "Second", WS_OVERLAPPEDWINDOW, 300, 200, 300, 200, 0,
                                  0, ViewerInstanceHandle(), nullptr);
    ASSERT_NE(secondary, 0);
    ShowWindow(secondary, SW_SHOW);
    HWND topic = CreateWindow(viewer::TOPIC_WINDOW_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0, 290, 170, secondary, 0,
                              ViewerInstanceHandle(), nullptr);
    ASSERT_NE(topic, 0);
    // The low word of the first argument carries the topic window, and the packed position means y
    // = 30, x = 10.
    ASSERT_EQ(SV(MAKELONG(topic, 0), MAKELONG(30, 10), "", "One", "", "Two", 0), 0);
    ASSERT_NE(Bar(), 0);
    // The bar belongs to the top-level window around the topic window, not to the topic window
    // that was passed.
    EXPECT_EQ(BarRecord().ownerWindow, secondary);
    POINT origin{0, 0};
    ClientToScreen(secondary, &origin);
    RECT bar = WindowRect(Bar());
    EXPECT_EQ(bar.left, origin.x + 10);
    EXPECT_EQ(bar.top, origin.y + 30);

    RECT frame = WindowRect(secondary);
    // SWP_NOSIZE makes the two zero sizes ignored, so the frame moves 20 left and 5 down without
    // resizing.
    SetWindowPos(secondary, 0, frame.left - 20, frame.top + 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RECT moved = WindowRect(Bar());
    EXPECT_EQ(moved.left, bar.left - 20);
    EXPECT_EQ(moved.top, bar.top + 5);
    RECT main = WindowRect(Main());
    SetWindowPos(Main(), 0, main.left + 15, main.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(WindowRect(Bar()).left, moved.left) << "the main window's move leaves it";
}

}  // namespace
}  // namespace korivantest
