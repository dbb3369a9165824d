// sound_playback_test.cpp: PS and KP as a title uses them, on machines with no wave device, only
// the PC-speaker driver, a real card, or both: which way each sound goes (the system sound call
// or an MCICommand macro that Viewer really plays), the exact macro texts with their backslashes
// doubled, and names too long for the library's 128-byte macros, refused whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "korivan/sound/mci_macros.h"
#include "korivan/sound/flags.h"
#include "korivan/sound/sound_playback.h"
#include "tests/korivan/event_fields.h"
#include "platform/user/input_injection.h"
#include "tests/korivan/library_fixture.h"
#include "tests/platform/mmsystem/media_builder.h"

namespace korivantest {
namespace {

const std::vector<std::string> NO_DEVICE = {};
const std::vector<std::string> SPEAKER_ONLY = {"Sound Driver for PC-Speaker"};
const std::vector<std::string> REAL_CARD = {"Sound Blaster Wave"};
const std::vector<std::string> SPEAKER_AND_CARD = {"Sound Driver for PC-Speaker", "Sound Blaster Wave"};

class SoundPlaybackTest : public LibraryFixture {
protected:
    void SetUp() override {}

    void BootWith(const std::vector<std::string>& devices) {
        MachineSettings settings;
        settings.waveDevices = devices;
        m_folder.Write("SND/A.WAV", testsupport::WaveFile(200));
        m_folder.Write("SND/B.WAV", testsupport::WaveFile(200));
        Boot(settings);
        mark = LogSize();
    }

    // The texts of the macros the library handed to Viewer since the mark, in the order they ran.
    std::vector<std::string> LibraryMacros() const {
        std::vector<std::string> texts;
        for (const std::string& line : LogLinesSince(mark, "\"ev\":\"macro\"")) {
            if (EventString(line, "from") == "library") texts.push_back(EventString(line, "text").value_or(""));
        }
        return texts;
    }
    std::vector<std::string> Events(std::string_view ev) const {
        return LogLinesSince(mark, "\"ev\":\"" + std::string(ev) + "\"");
    }

    // PS with a real device: the macro, exactly, and Viewer's MCICommand really playing the file.
    void ExpectSentThroughMci() {
        EXPECT_EQ(Macro(R"(PS(hwndContext, 0, 0, "c:\\snd\\a.wav", "play", "c:\\snd\\b.wav", 1))"), 0)
            << "MCI's answer, 0: played";
        EXPECT_EQ(LibraryMacros(), std::vector<std::string>{"MCICommand( hwndContext, qchPath,`c:\\\\snd\\\\a.wav',`play')"});
        std::vector<std::string> played = Events("mcistring");
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(EventString(played[0], "media"), "c:\\snd\\a.wav") << "Viewer undid the doubling";
        EXPECT_EQ(EventInt(played[0], "result"), 0);
        EXPECT_TRUE(Events("sound").empty());
    }

    std::size_t mark = 0;
};

TEST_F(SoundPlaybackTest, PcSpeakerOnlyPlaysTheWaveFileAndSendsNoMacro) {
    BootWith(SPEAKER_ONLY);
    EXPECT_EQ(Macro(R"(PS(hwndContext, 0, 0, "c:\\snd\\a.wav", "play", "c:\\snd\\b.wav", 1))"), 1);
    std::vector<std::string> sounds = Events("sound");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(EventString(sounds[0], "file"), "c:\\snd\\b.wav");
    EXPECT_EQ(EventInt(sounds[0], "flags"), 1);
    EXPECT_EQ(EventInt(sounds[0], "result"), 1);
    EXPECT_TRUE(LibraryMacros().empty());
    EXPECT_TRUE(Events("mcistring").empty());
}

TEST_F(SoundPlaybackTest, RealDeviceSendsTheMacroWithBackslashesDoubled) {
    BootWith(REAL_CARD);
    ExpectSentThroughMci();
}

TEST_F(SoundPlaybackTest, TheProbeFindsTheRealDeviceBesideTheSpeakerDriver) {
    BootWith(SPEAKER_AND_CARD);
    ExpectSentThroughMci();
}

TEST_F(SoundPlaybackTest, NoWaveDeviceStillTriesTheSystemSoundCall) {
    BootWith(NO_DEVICE);
    EXPECT_EQ(Macro(R"(PS(hwndContext, 0, 0, "c:\\snd\\a.wav", "play", "c:\\snd\\b.wav", 0))"), 0);
    std::vector<std::string> sounds = Events("sound");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(EventInt(sounds[0], "result"), 0);
    EXPECT_TRUE(LibraryMacros().empty());
}

TEST_F(SoundPlaybackTest, KillAndPlayStopsThePreviousSoundFirst) {
    BootWith(REAL_CARD);
    EXPECT_EQ(Macro(R"(KP(hwndContext, "c:\\snd\\a.wav"))"), 0);
    EXPECT_EQ(LibraryMacros(), (std::vector<std::string>{
                                   "MCICommand( hwndContext, qchPath, `', `stop' )",
                                   "MCICommand( hwndContext, qchPath,`c:\\\\snd\\\\a.wav', `play' )",
                               }));
    std::vector<std::string> commands = Events("mcistring");
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(EventString(commands[0], "media"), "");
    EXPECT_EQ(EventString(commands[0], "command"), "stop");
    EXPECT_EQ(EventString(commands[1], "command"), "play");
    EXPECT_EQ(EventInt(commands[1], "result"), 0);

    mark = LogSize();
    EXPECT_EQ(Macro(R"(KP(hwndContext, "c:\\snd\\b.wav"))"), 0);
    EXPECT_EQ(LibraryMacros(), (std::vector<std::string>{
                                   "MCICommand( hwndContext, qchPath, `c:\\\\snd\\\\a.wav', `stop' )",
                                   "MCICommand( hwndContext, qchPath,`c:\\\\snd\\\\b.wav', `play' )",
                               }));
}

TEST_F(SoundPlaybackTest, KillAndPlayWithoutAnyWaveDeviceDoesNothing) {
    BootWith(NO_DEVICE);
    EXPECT_EQ(Macro(R"(KP(hwndContext, "c:\\snd\\a.wav"))"), 0);
    EXPECT_TRUE(LibraryMacros().empty());
    EXPECT_TRUE(Events("sound").empty());
}

TEST_F(SoundPlaybackTest, KillAndPlayOnThePcSpeakerPlaysToTheEnd) {
    BootWith(SPEAKER_ONLY);
    EXPECT_EQ(Macro(R"(KP(hwndContext, "c:\\snd\\a.wav"))"), 0) << "the flush found no click left";
    std::vector<std::string> sounds = Events("sound");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(EventString(sounds[0], "file"), "c:\\snd\\a.wav");
    EXPECT_EQ(EventInt(sounds[0], "flags"), 0x0002) << "synchronous, without the default sound";
    EXPECT_TRUE(LibraryMacros().empty());
}

TEST_F(SoundPlaybackTest, ClicksMadeWhileTheSpeakerPlayedAreDropped) {
    BootWith(SPEAKER_ONLY);
    ASSERT_EQ(Macro("CP(hwndContext, 1, 0, 0, 1)"), 1);
    Macro("SP(hwndContext, 1, 0, \"\")");
    Macro("SHC(hwndContext, 1, 0, \"SFWC(hwndContext, `clicked', `')\", 0, 0)");
    Wait(100);
    RECT area = Record(Panel(1)).hotSpots[0].area;
    POINT at{static_cast<INT>(area.left + 2), static_cast<INT>(area.top + 2)};
    ClientToScreen(Panel(1), &at);
    ASSERT_TRUE(platform::user::InjectClick(at.x, at.y));  // queued: the loop has not taken it
    KRVKILLANDPLAYMCISOUND(Main(), "c:\\snd\\a.wav");
    Wait(100);
    EXPECT_EQ(Macro("IF(hwndContext, \"clicked\")"), 0) << "the click never reached the hot spot";
    ASSERT_TRUE(platform::user::InjectClick(at.x, at.y));
    Wait(100);
    EXPECT_EQ(Macro("IF(hwndContext, \"clicked\")"), 1) << "a later click does";
}

TEST_F(SoundPlaybackTest, AnInstanceTheLibraryDoesNotServeGetsNothing) {
    BootWith(REAL_CARD);
    DWORD desktop = GetDesktopWindow();
    EXPECT_EQ(KRVPLAYSOUND(desktop, 0, 0, "a.wav", "play", "a.wav", 0), 0);
    EXPECT_EQ(KRVKILLANDPLAYMCISOUND(desktop, "a.wav"), 0);
    EXPECT_TRUE(LibraryMacros().empty());
    EXPECT_TRUE(Events("sound").empty());
}

// A media name of `backslashes` backslashes and `letters` other characters.
std::string MediaOf(int backslashes, int letters) { return std::string(backslashes, '\\') + std::string(letters, 'a'); }

// The macro text around the media is this long: the format without its two %s, and "play".
const int PS_OVERHEAD = static_cast<int>(sizeof MCI_MACRO_FORMAT - 1 - 4 + 4);

TEST_F(SoundPlaybackTest, MacrosLongerThan127CharactersAfterEscapingAreRefused) {
    BootWith(REAL_CARD);
    const int room = 127 - PS_OVERHEAD;  // characters of escaped media that fit
    static const struct {
        const char* name;
        int backslashes, letters;
        bool sent;
    } cases[] = {
        {"exactly 127 once escaped", 10, room - 20, true},
        {"128 once escaped, 118 as given", 10, room - 19, false},
        {"far longer than any buffer", 0, 2000, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        mark = LogSize();
        std::string media = MediaOf(row.backslashes, row.letters);
        WORD result = KRVPLAYSOUND(Main(), 0, 0, media.c_str(), "play", "b.wav", 0);
        std::vector<std::string> sent = LibraryMacros();
        if (row.sent) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].size(), 127u);
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(result, 0);
            EXPECT_TRUE(Events("sound").empty()) << "a refused macro falls back to nothing";
        }
    }
}

TEST_F(SoundPlaybackTest, AKillAndPlayTooLongIsNotRememberedForTheNextStop) {
    BootWith(REAL_CARD);
    Macro(R"(KP(hwndContext, "c:\\snd\\a.wav"))");
    std::string tooLong = MediaOf(60, 10);
    mark = LogSize();
    EXPECT_EQ(KRVKILLANDPLAYMCISOUND(Main(), tooLong.c_str()), 0);
    EXPECT_TRUE(LibraryMacros().empty()) << "neither the stop nor the play was sent";
    Macro(R"(KP(hwndContext, "c:\\snd\\b.wav"))");
    std::vector<std::string> sent = LibraryMacros();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], "MCICommand( hwndContext, qchPath, `c:\\\\snd\\\\a.wav', `stop' )")
        << "the sound that really plays is the one stopped";
}

// The play and stop of a slide's or a panel's sound file: only with a real device, and (for the
// stop always, for the play when asked) only for a file that can be found.
TEST_F(SoundPlaybackTest, PlayAndStopOfASoundFileNeedARealDeviceAndTheFile) {
    BootWith(REAL_CARD);
    HINSTANCE instance = ViewerInstanceHandle();
    EXPECT_EQ(PlayMciSoundFile(instance, "c:\\snd\\a.wav", 1), 1);
    EXPECT_EQ(PlayMciSoundFile(instance, "c:\\snd\\none.wav", 1), 0);
    EXPECT_EQ(PlayMciSoundFile(instance, "c:\\snd\\none.wav", 0), 1) << "unchecked: sent all the same";
    EXPECT_EQ(StopMciSoundFile(instance, "c:\\snd\\a.wav"), 0) << "MCI's answer: stopped";
    EXPECT_EQ(StopMciSoundFile(instance, "c:\\snd\\none.wav"), 0);
    EXPECT_EQ(LibraryMacros(), (std::vector<std::string>{
                                   "MCICommand( hwndContext, qchPath,`c:\\\\snd\\\\a.wav',`play')",
                                   "MCICommand( hwndContext, qchPath,`c:\\\\snd\\\\none.wav',`play')",
                                   "MCICommand( hwndContext, qchPath,`c:\\\\snd\\\\a.wav',`stop')",
                               }));
}

TEST_F(SoundPlaybackTest, PlayAndStopOfASoundFileSendNothingOnThePcSpeaker) {
    BootWith(SPEAKER_ONLY);
    EXPECT_EQ(PlayMciSoundFile(ViewerInstanceHandle(), "c:\\snd\\a.wav", 0), 0);
    EXPECT_EQ(StopMciSoundFile(ViewerInstanceHandle(), "c:\\snd\\a.wav"), 0);
    EXPECT_TRUE(LibraryMacros().empty());
}

// A file name is one argument of the composed macro whatever quotes it holds: it cannot end the
// string and run macros of its own (here a flag set behind the title's back).
TEST_F(SoundPlaybackTest, AFileNameWithQuotesStaysOneArgumentOfTheMacro) {
    BootWith(REAL_CARD);
    const std::string name = "X', `play'):SFWC(hwndContext, `INJ', `'):MCICommand(hwndContext, qchPath, `Y";
    const struct {
        const char* routine;
        std::function<void()> call;
    } routes[] = {
        {"PS", [&] { KRVPLAYSOUND(Main(), 0, 0, name.c_str(), "play", "", 0); }},
        {"KP", [&] { KRVKILLANDPLAYMCISOUND(Main(), name.c_str()); }},
        {"PS with the quote in the command", [&] { KRVPLAYSOUND(Main(), 0, 0, "c:\\snd\\a.wav", "play'):SFWC(hwndContext, `INJ', `'):X(`", "", 0); }},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.routine);
        mark = LogSize();
        route.call();
        EXPECT_EQ(KRVISFLAG(Main(), "INJ"), 0) << "the name ran a macro of its own";
    }
    // What Viewer's MCICommand got is the name, whole.
    mark = LogSize();
    KRVPLAYSOUND(Main(), 0, 0, name.c_str(), "play", "", 0);
    std::vector<std::string> sent = Events("mcistring");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(EventString(sent[0], "media"), name);
    EXPECT_EQ(EventString(sent[0], "command"), "play");
}

TEST(EscapeBackslashes, DoublesEveryBackslashWithinItsBuffer) {
    static const struct {
        const char* name;
        const char* text;
        unsigned capacity;
        const char* expect;
        WORD result;
    } cases[] = {
        {"empty", "", 8, "", 1},
        {"no backslash", "a.wav", 8, "a.wav", 1},
        {"a path", "c:\\snd\\a.wav", 32, "c:\\\\snd\\\\a.wav", 1},
        {"fits exactly", "a\\b", 5, "a\\\\b", 1},
        {"one byte short: unchanged", "a\\b", 4, "a\\b", 0},
        {"backslashes only", "\\\\", 5, "\\\\\\\\", 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        char buffer[64] = {};
        std::snprintf(buffer, sizeof buffer, "%s", row.text);
        EXPECT_EQ(EscapeBackslashes(buffer, row.capacity), row.result);
        EXPECT_STREQ(buffer, row.expect);
    }
    EXPECT_EQ(EscapeBackslashes(nullptr, 8), 1) << "a null text is left alone";
}

}  // namespace
}  // namespace korivantest
