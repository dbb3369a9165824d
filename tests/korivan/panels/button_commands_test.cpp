// button_commands_test.cpp: panel buttons bound by a title's macros (S, SBAC, SBCC) and pressed
// with the mouse: each panel action carried out before the macro runs, the binding kept when
// the same command and caption come again, the exit question, sounds bound on machines with and
// without a real device, caption colours, and texts too long for the button record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korivan/panels/button_commands.h"
#include "platform/core/system.h"
#include "platform/user/input_injection.h"
#include "tests/korivan/event_fields.h"
#include "tests/korivan/library_fixture.h"
#include "tests/platform/mmsystem/media_builder.h"

namespace korivantest {
namespace {

class ButtonCommandsTest : public LibraryFixture {
protected:
    void SetUp() override {}

    void BootWith(std::vector<std::string> devices = {"Sound Blaster Wave"}) {
        MachineSettings settings;
        settings.waveDevices = std::move(devices);
        m_folder.Write("SND/A.WAV", testsupport::WaveFile(100));
        Boot(settings);
    }

    // Panel 7 (12 buttons) at the main window's client origin, shown.
    void OpenPanel(INT number, int x, int y) {
        ASSERT_EQ(Macro("CP(hwndContext, " + std::to_string(number) + ", " + std::to_string(x) + ", " +
                        std::to_string(y) + ", 1)"),
                  1);
        Macro("SP(hwndContext, " + std::to_string(number) + ", 0, \"\")");
    }
    HWND Button(INT panel, INT n) const { return GetDlgItem(Panel(panel), 256 + n); }
    ButtonRecord ButtonState(INT panel, INT n) const { return Record(Panel(panel)).buttons[n]; }

    // A person clicks the middle of the button.
    void PressWithMouse(INT panel, INT n) {
        RECT rect = WindowRect(Button(panel, n));
        ASSERT_TRUE(platform::user::InjectClick((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
        Wait(100);
    }

    // The library's macros since the mark, in the order they ran.
    std::vector<std::string> LibraryMacros(std::size_t mark) const {
        std::vector<std::string> texts;
        for (const std::string& line : LogLinesSince(mark, "\"ev\":\"macro\"")) {
            if (EventString(line, "from") == "library") texts.push_back(EventString(line, "text").value_or(""));
        }
        return texts;
    }
    // Where, after the mark, the last panel window went away or was hidden, and where the first
    // library macro ran (log line numbers; -1 when there is none).
    long LastWindowGone(std::size_t mark) const { return LastLine(mark, {"\"op\":\"destroy\"", "\"op\":\"hide\""}); }
    long FirstLibraryMacro(std::size_t mark) const {
        const auto& lines = platform::Sys().Log().Lines();
        for (std::size_t i = mark; i < lines.size(); ++i) {
            if (lines[i].find("\"ev\":\"macro\"") != std::string::npos && EventString(lines[i], "from") == "library")
                return static_cast<long>(i);
        }
        return -1;
    }
    long LastLine(std::size_t mark, std::vector<std::string> anyOf) const {
        const auto& lines = platform::Sys().Log().Lines();
        long last = -1;
        for (std::size_t i = mark; i < lines.size(); ++i) {
            if (lines[i].find("\"ev\":\"window\"") == std::string::npos) continue;
            for (const std::string& part : anyOf) {
                if (lines[i].find(part) != std::string::npos) last = static_cast<long>(i);
            }
        }
        return last;
    }
};

// What each panel action leaves of the pressed panel 7 and the two others, 4 and 5.
struct PanelState {
    bool exists, visible;
};

TEST_F(ButtonCommandsTest, APressCarriesOutItsPanelActionThenRunsItsMacro) {
    BootWith();
    static const struct {
        WORD action;
        PanelState pressed, others;
    } cases[] = {
        {0, {true, true}, {true, true}},   {1, {false, false}, {true, true}}, {2, {true, true}, {false, false}},
        {3, {false, false}, {false, false}}, {4, {true, true}, {true, true}},  {5, {true, false}, {true, true}},
        {6, {true, true}, {true, false}},  {7, {true, false}, {true, false}}, {9, {true, true}, {true, true}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE("action " + std::to_string(row.action));
        Macro("RP(hwndContext, -1)");
        OpenPanel(7, 0, 0);
        OpenPanel(4, 300, 0);
        OpenPanel(5, 0, 250);
        Macro("S(hwndContext, 7, 0, \"SFWC(hwndContext, `pressed', `')\", \"Go\", " + std::to_string(row.action) + ")");
        Wait(100);
        std::size_t mark = LogSize();
        PressWithMouse(7, 0);
        EXPECT_EQ(LibraryMacros(mark), std::vector<std::string>{"SFWC(hwndContext, `pressed', `')"});
        EXPECT_EQ(Macro("IF(hwndContext, \"pressed\")"), 1);
        EXPECT_LT(LastWindowGone(mark), FirstLibraryMacro(mark)) << "the action came first";
        EXPECT_EQ(Panel(7) != 0, row.pressed.exists);
        EXPECT_EQ(Panel(7) != 0 && IsWindowVisible(Panel(7)), row.pressed.visible);
        for (INT other : {4, 5}) {
            EXPECT_EQ(Panel(other) != 0, row.others.exists) << other;
            EXPECT_EQ(Panel(other) != 0 && IsWindowVisible(Panel(other)), row.others.visible) << other;
        }
        Macro("DF(hwndContext, \"pressed\")");
    }
}

TEST_F(ButtonCommandsTest, BindingTheSameCommandAndCaptionAgainKeepsTheFirstAction) {
    BootWith();
    OpenPanel(7, 0, 0);
    EXPECT_FALSE(IsWindowEnabled(Button(7, 0))) << "buttons come up unbound";
    Macro("S(hwndContext, 7, 0, \"JumpId(`', `next')\", \"Go\", 1)");
    EXPECT_TRUE(IsWindowEnabled(Button(7, 0)));
    Macro("S(hwndContext, 7, 0, \"JumpId(`', `next')\", \"Go\", 5)");
    EXPECT_EQ(ButtonState(7, 0).action, 1);
    Macro("S(hwndContext, 7, 0, \"JumpId(`', `next')\", \"Gone\", 5)");
    EXPECT_EQ(ButtonState(7, 0).action, 5) << "another caption is another binding";
    EXPECT_STREQ(ButtonState(7, 0).caption, "Gone");

    Macro("S(hwndContext, 7, 0, \"\", \"Gone\", 2)");
    EXPECT_STREQ(ButtonState(7, 0).command, "");
    EXPECT_STREQ(ButtonState(7, 0).caption, "") << "the caption argument of an unbinding is not stored";
    EXPECT_EQ(ButtonState(7, 0).action, 2);
    EXPECT_FALSE(IsWindowEnabled(Button(7, 0)));
}

TEST_F(ButtonCommandsTest, ExitInAnyCaseAsksAndNoStopsEverything) {
    BootWith();
    for (const char* command : {"Exit()", "EXIT()", "exit()"}) {
        SCOPED_TRACE(command);
        OpenPanel(7, 0, 0);
        Macro(std::string("S(hwndContext, 7, 0, \"") + command + "\", \"Quit\", 1)");
        Wait(100);
        std::size_t mark = LogSize();
        AnswerNextBox(IDNO);
        PressWithMouse(7, 0);
        std::vector<std::string> boxes = LogLinesSince(mark, "\"ev\":\"msgbox\"");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(EventString(boxes[0], "text"), "Do you wish to exit StarVALE Demo?");
        EXPECT_EQ(EventString(boxes[0], "caption"), "Vellum & Quill StarVALE Demo");
        EXPECT_EQ(EventInt(boxes[0], "style"), MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO);
        EXPECT_NE(Panel(7), 0) << "No: the panel action did not happen";
        EXPECT_TRUE(LibraryMacros(mark).empty()) << "No: the macro did not run";
    }
    std::size_t mark = LogSize();
    AnswerNextBox(IDYES);
    PressWithMouse(7, 0);
    EXPECT_EQ(Panel(7), 0);
    EXPECT_EQ(LibraryMacros(mark), std::vector<std::string>{"exit()"});
    EXPECT_FALSE(m_viewer->IsRunning()) << "Viewer left";
}

TEST_F(ButtonCommandsTest, AWaveSoundOnThePcSpeakerPlaysWithItsFlagsAndNeverAsks) {
    BootWith({"Sound Driver for PC-Speaker"});
    OpenPanel(7, 0, 0);
    Macro(R"(SBAC(hwndContext, 0, 0, 7, 0, "Hear", "c:\\snd\\a.wav", "play", "c:\\snd\\a.wav", 1))");
    ButtonRecord bound = ButtonState(7, 0);
    EXPECT_EQ(bound.hasSound, 1);
    EXPECT_STREQ(bound.command, "");
    EXPECT_STREQ(bound.sound, "c:\\snd\\a.wav");
    EXPECT_EQ(bound.soundFlags, 1);
    EXPECT_TRUE(IsWindowEnabled(Button(7, 0)));
    Wait(100);
    std::size_t mark = LogSize();
    PressWithMouse(7, 0);
    std::vector<std::string> sounds = LogLinesSince(mark, "\"ev\":\"sound\"");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(EventString(sounds[0], "file"), "c:\\snd\\a.wav");
    EXPECT_EQ(EventInt(sounds[0], "flags"), 1);
    EXPECT_TRUE(LibraryMacros(mark).empty());
    EXPECT_TRUE(LogLinesSince(mark, "\"ev\":\"msgbox\"").empty());
}

TEST_F(ButtonCommandsTest, AWaveSoundWithARealDeviceRunsTheMciMacro) {
    BootWith();
    OpenPanel(7, 0, 0);
    Macro(R"(SBAC(hwndContext, 0, 0, 7, 0, "Hear", "c:\\snd\\a.wav", "play", "c:\\snd\\b.wav", 1))");
    EXPECT_EQ(ButtonState(7, 0).hasSound, 0);
    EXPECT_STREQ(ButtonState(7, 0).command, "MCICommand( hwndContext, qchPath,`c:\\\\snd\\\\a.wav',`play')");
    Wait(100);
    std::size_t mark = LogSize();
    PressWithMouse(7, 0);
    EXPECT_EQ(LibraryMacros(mark).size(), 1u);
    std::vector<std::string> played = LogLinesSince(mark, "\"ev\":\"mcistring\"");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(EventString(played[0], "media"), "c:\\snd\\a.wav");
    EXPECT_EQ(EventInt(played[0], "result"), 0);
}

TEST_F(ButtonCommandsTest, WithoutAnyWaveDeviceASoundBindsNothing) {
    BootWith({});
    OpenPanel(7, 0, 0);
    Macro(R"(SBAC(hwndContext, 0, 0, 7, 0, "Hear", "a.wav", "play", "a.wav", 1))");
    EXPECT_STREQ(ButtonState(7, 0).caption, "");
    EXPECT_FALSE(IsWindowEnabled(Button(7, 0)));
}

TEST_F(ButtonCommandsTest, CaptionColoursRepaintOnlyABoundButton) {
    BootWith();
    OpenPanel(7, 0, 0);
    Macro("S(hwndContext, 7, 0, \"JumpId(`', `next')\", \"Go\", 0)");
    Wait(100);
    RECT update{};
    ASSERT_FALSE(GetUpdateRect(Button(7, 0), &update, FALSE));
    Macro("SBCC(hwndContext, 7, 0, 0x1FF, 0, 0, 0, 0x180, 0x10)");
    Macro("SBCC(hwndContext, 7, 1, 1, 2, 3, 4, 5, 6)");
    EXPECT_TRUE(GetUpdateRect(Button(7, 0), &update, FALSE));
    EXPECT_FALSE(GetUpdateRect(Button(7, 1), &update, FALSE)) << "a button without a command is not repainted";
    EXPECT_EQ(ButtonState(7, 0).downCaptionColour, PALETTERGB(0xFF, 0, 0)) << "the pressed colour comes first";
    EXPECT_EQ(ButtonState(7, 0).upCaptionColour, PALETTERGB(0, 0x80, 0x10));
    EXPECT_EQ(ButtonState(7, 1).upCaptionColour, PALETTERGB(4, 5, 6)) << "stored all the same";
}

TEST_F(ButtonCommandsTest, TextsTooLongForTheRecordAreCutOrRefused) {
    BootWith();
    OpenPanel(7, 0, 0);
    const std::string longCaption(30, 'c');
    const std::string command127 = "JumpId(`', `" + std::string(127 - 14, 't') + "')";
    const std::string command128 = "JumpId(`', `" + std::string(128 - 14, 't') + "')";
    ASSERT_EQ(command127.size(), 127u);

    KRVSETBUTTONCMD(Main(), 7, 0, command127.c_str(), longCaption.c_str(), 1);
    EXPECT_EQ(std::string(ButtonState(7, 0).command), command127) << "a command of 127 fits";
    EXPECT_EQ(std::string(ButtonState(7, 0).caption), std::string(25, 'c')) << "the caption is cut to 25";
    KRVSETBUTTONCMD(Main(), 7, 0, command127.c_str(), longCaption.c_str(), 5);
    EXPECT_EQ(ButtonState(7, 0).action, 1) << "the same long caption again is the same binding";

    KRVSETBUTTONCMD(Main(), 7, 1, command128.c_str(), "Go", 1);
    EXPECT_STREQ(ButtonState(7, 1).command, "") << "a command over 127 is refused";
    EXPECT_FALSE(IsWindowEnabled(Button(7, 1)));

    std::string longMedia = std::string(60, '\\') + "a.wav";  // fits as given, not once doubled
    KRVSETBUTTONAUDIOCMD(Main(), 0, 0, 7, 2, "Hear", longMedia.c_str(), "play", "a.wav", 0);
    EXPECT_STREQ(ButtonState(7, 2).command, "");
    EXPECT_STREQ(ButtonState(7, 2).caption, "") << "a refused sound stores nothing at all";
    EXPECT_FALSE(IsWindowEnabled(Button(7, 2)));

    for (INT outside : {-1, 12, 30}) {
        KRVSETBUTTONCMD(Main(), 7, outside, "Exit()", "Go", 1);
        KRVSETBUTTONCAPTIONCOLORS(Main(), 7, outside, 1, 1, 1, 1, 1, 1);
    }
    EXPECT_FALSE(IsWindowEnabled(Button(7, 11)));
}

TEST_F(ButtonCommandsTest, AWaveFileTooLongForTheRecordIsRefusedOnThePcSpeaker) {
    BootWith({"Sound Driver for PC-Speaker"});
    OpenPanel(7, 0, 0);
    const std::string file128(128, 'w');
    KRVSETBUTTONAUDIOCMD(Main(), 0, 0, 7, 0, "Hear", "a.wav", "play", file128.c_str(), 0);
    EXPECT_EQ(ButtonState(7, 0).hasSound, 0);
    EXPECT_FALSE(IsWindowEnabled(Button(7, 0)));
    const std::string file127(127, 'w');
    KRVSETBUTTONAUDIOCMD(Main(), 0, 0, 7, 0, "Hear", "a.wav", "play", file127.c_str(), 0);
    EXPECT_EQ(std::string(ButtonState(7, 0).sound), file127);
}

}  // namespace
}  // namespace korivantest
