// slide_sequence_test.cpp: OS as a title calls it, on a library built with page 3's own
// pictures (its background 303 and the sequence's second picture 803, which the library's own
// resources do not carry): with a real wave device the sound plays at once, the second picture
// shows after the first delay and the panel closes after the second (60 ms at least, 65 s at
// most), running the sequence's macro through hot spot 0; without one the sound plays after two
// seconds and the panel closes; a panel without a background picture waits for its hot spot.
#include <gtest/gtest.h>

#include "platform/gdi/screen_access.h"
#include "tests/korivan/event_fields.h"
#include "tests/korivan/library_fixture.h"
#include "tests/korivan/shows/picture_files.h"
#include "tests/platform/mmsystem/media_builder.h"

namespace korivantest {
namespace {

constexpr COLORREF FIRST_PICTURE = RGB(30, 40, 120);
constexpr COLORREF SECOND_PICTURE = RGB(220, 180, 40);
constexpr char SEQUENCE_MACRO[] = "SFWC(hwndContext, `SequenceOver', `')";

class SlideSequenceTest : public LibraryFixture {
protected:
    void SetUp() override {
        m_folder.Write("CHIME.WAV", testsupport::WaveFile(1500));
        BootOn({"Sound Blaster Wave"});
    }
    void BootOn(std::vector<std::string> devices) {
        m_host.reset();
        m_machine.reset();
        MachineSettings settings;
        settings.waveDevices = std::move(devices);
        // Pictures of the library become device bitmaps through its palette on a palette display;
        // in true colour they keep their own colours, which the checks below compare.
        settings.display = platform::DisplayMode::TrueColor;
        settings.extraResources = {show_test::DataResource(303, m_background), show_test::DataResource(803, m_second)};
        Boot(settings);
    }
    void ShowPage() {
        ASSERT_EQ(Macro("CP(hwndContext, 3, 0, 0, 1)"), 1);
        Macro("SP(hwndContext, 3, 0, \"\")");
        Wait(100);
    }
    void OpenSequence(int panel, int picture, int first, int second, const char* sound = "C:\\\\CHIME.WAV") {
        m_mark = LogSize();
        Macro("OS(hwndContext, " + std::to_string(panel) + ", 1, \"" + SEQUENCE_MACRO + "\", " + std::to_string(picture) +
              ", " + std::to_string(first) + ", " + std::to_string(second) + ", \"" + sound + "\")");
    }
    COLORREF PagePixel() const {
        POINT at{20, 20};
        ClientToScreen(Panel(3), &at);
        return platform::gdi::ScreenPixelRgb(at.x, at.y);
    }
    bool SequenceOver() { return Macro("IF(hwndContext, \"SequenceOver\")") == 1; }
    std::vector<std::string> LibraryMacros() const {
        std::vector<std::string> texts;
        for (const std::string& line : LogLinesSince(m_mark, "\"ev\":\"macro\"")) {
            if (EventString(line, "from") == "library") texts.push_back(EventString(line, "text").value_or(""));
        }
        return texts;
    }

    std::string m_background = show_test::BandedBmp(8, 160, 120, {FIRST_PICTURE});
    std::string m_second = show_test::BandedBmp(8, 160, 120, {SECOND_PICTURE});
    std::size_t m_mark = 0;
};

TEST_F(SlideSequenceTest, WithARealDeviceTheSoundPlaysThePictureChangesAndThePanelCloses) {
    ShowPage();
    ASSERT_EQ(PagePixel(), FIRST_PICTURE);
    OpenSequence(3, 303, 20, 30);
    EXPECT_EQ(LibraryMacros(), std::vector<std::string>{"MCICommand( hwndContext, qchPath,`C:\\\\CHIME.WAV',`play')"});
    PanelRecord record = Record(Panel(3));
    EXPECT_EQ(record.sequenceInterval, 30);
    RECT client{};
    GetClientRect(Panel(3), &client);
    EXPECT_TRUE(SameRect(record.sequenceRect, client));
    EXPECT_EQ(record.hotSpots[0].action, 1);
    EXPECT_STREQ(record.hotSpots[0].command, SEQUENCE_MACRO);

    Wait(1999);
    EXPECT_EQ(PagePixel(), FIRST_PICTURE);
    Wait(1);
    EXPECT_EQ(PagePixel(), SECOND_PICTURE);
    Wait(2999);
    EXPECT_NE(Panel(3), 0);
    EXPECT_FALSE(SequenceOver());
    Wait(1);
    EXPECT_EQ(Panel(3), 0) << "the forced click landed on hot spot 0";
    EXPECT_TRUE(SequenceOver());
    EXPECT_EQ(InstanceSlot().mainMoveAllowed, 1);
}

TEST_F(SlideSequenceTest, TheDelaysAreTenthsOfASecondWithAFloorAndACeiling) {
    struct Case {
        int first, second;
        std::uint64_t firstMs, secondMs;
    };
    for (Case c : {Case{0, 0, 0, 60}, Case{1, 5, 100, 500}, Case{651, 651, 65000, 65000}, Case{650, 700, 65000, 65000}}) {
        SCOPED_TRACE(std::to_string(c.first) + ", " + std::to_string(c.second));
        BootOn({"Sound Blaster Wave"});
        ShowPage();
        OpenSequence(3, 303, c.first, c.second);
        if (c.firstMs > 0) {
            Wait(c.firstMs - 1);
            EXPECT_EQ(PagePixel(), FIRST_PICTURE);
        }
        Wait(1);
        EXPECT_EQ(PagePixel(), SECOND_PICTURE);
        Wait(c.secondMs - 2);
        EXPECT_NE(Panel(3), 0);
        Wait(2);
        EXPECT_EQ(Panel(3), 0);
    }
}

TEST_F(SlideSequenceTest, AMissingSecondPictureOrSoundLeavesTheSequenceRunning) {
    ShowPage();
    OpenSequence(3, 304, 10, 10, "C:\\\\NOSUCH.WAV");  // no picture 804, no such sound
    EXPECT_TRUE(LibraryMacros().empty()) << "a sound that is not there is not played";
    Wait(1000);
    EXPECT_EQ(PagePixel(), FIRST_PICTURE);
    Wait(1000);
    EXPECT_EQ(Panel(3), 0);
    EXPECT_TRUE(SequenceOver());
}

TEST_F(SlideSequenceTest, WithoutARealDeviceTheSoundPlaysAfterTwoSecondsAndThePanelCloses) {
    BootOn({"Sound Driver for PC-Speaker"});
    ShowPage();
    OpenSequence(3, 303, 20, 30);
    EXPECT_TRUE(LibraryMacros().empty());
    EXPECT_STREQ(Record(Panel(3)).sequenceSound, "C:\\CHIME.WAV");
    Wait(1999);
    EXPECT_TRUE(LogLinesSince(m_mark, "\"ev\":\"sound\"").empty());
    EXPECT_EQ(PagePixel(), FIRST_PICTURE) << "the second picture belongs to the real-device sequence only";
    DWORD before = GetTickCount();
    Wait(1);
    std::vector<std::string> sounds = LogLinesSince(m_mark, "\"ev\":\"sound\"");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(EventString(sounds[0], "file"), "C:\\CHIME.WAV");
    EXPECT_GE(GetTickCount() - before, 1500u) << "played synchronously";
    EXPECT_EQ(Panel(3), 0);
    EXPECT_TRUE(SequenceOver());
}

TEST_F(SlideSequenceTest, APanelWithoutABackgroundPlaysTheSoundAndWaitsForItsHotSpot) {
    OpenSequence(7, 303, 10, 10);
    ASSERT_NE(Panel(7), 0);
    EXPECT_EQ(LibraryMacros().size(), 1u);
    Wait(70000);
    EXPECT_NE(Panel(7), 0) << "no timer runs without a background picture";
    EXPECT_FALSE(SequenceOver());
}

TEST_F(SlideSequenceTest, ANumberOutsideThePanelsDoesNothingMore) {
    OpenSequence(34, 303, 10, 10);
    Wait(3000);
    EXPECT_TRUE(LibraryMacros().empty());
    EXPECT_TRUE(LogLinesSince(m_mark, "\"ev\":\"sound\"").empty());
}

}  // namespace
}  // namespace korivantest
