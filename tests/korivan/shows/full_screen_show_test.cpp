// full_screen_show_test.cpp: shows as a title runs them (FSS, GT, SFSSM) and as a person meets
// them: slides full screen in panel 33, each lasting its sound, its video or the slide time; a
// looping list going round; the closable show ending at a click; the forced modes that loop,
// ignore the mouse and hide the pointer until the keyboard (KWK) ends them with the picture or
// video beside them; the pause on the right button; QC's guard; a guided tour from the Windows
// folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "korivan/shows/show_keys.h"
#include "platform/api/user_input.h"
#include "platform/gdi/screen_access.h"
#include "platform/user/input_injection.h"
#include "tests/korivan/event_fields.h"
#include "tests/korivan/library_fixture.h"
#include "tests/korivan/shows/picture_files.h"
#include "tests/platform/mmsystem/media_builder.h"

namespace korivantest {
namespace {

// Plays slide lists through the show macros and follows them by sampling the record of panel 33 at
// chosen moments. Each boot writes the slides anew; Show then writes the list and starts it, and
// Slide, Centre and SlidesOver report what is up. The waits are cumulative, so a check depends on
// every Wait before it: they are set a little short of a slide's end and a little past it, and
// changing one shifts those that follow.
constexpr COLORREF RED = RGB(200, 40, 40);
constexpr COLORREF GREEN = RGB(40, 160, 60);
constexpr COLORREF BLUE = RGB(40, 60, 200);
const std::vector<std::string> REAL_CARD = {"Sound Blaster Wave"};
const std::vector<std::string> PC_SPEAKER = {"Sound Driver for PC-Speaker"};

class FullScreenShowTest : public LibraryFixture {
protected:
    void SetUp() override { BootOn(REAL_CARD); }
    // The old host and machine are released before the files are written and the new machine
    // boots, so a test can change the wave devices halfway and still find its slides.
    void BootOn(const std::vector<std::string>& devices) {
        m_host.reset();
        m_machine.reset();
        m_folder.Write("SHOW/RED.BMP", show_test::BandedBmp(8, 200, 100, {RED}));
        m_folder.Write("SHOW/GREEN.BMP", show_test::BandedBmp(8, 200, 100, {GREEN}));
        m_folder.Write("SHOW/BLUE.BMP", show_test::BandedBmp(8, 200, 100, {BLUE}));
        m_folder.Write("SHOW/CHIME.WAV", testsupport::WaveFile(1500));
        // Read in binary, as text mode on Windows would alter line-end bytes inside the video.
        std::ifstream video(std::filesystem::path(KORIVAN_TEST_VIDEO_DIR) / "raw8.avi", std::ios::binary);
        m_folder.Write("SHOW/FILM.AVI", std::string(std::istreambuf_iterator<char>(video), {}));
        MachineSettings settings;
        settings.waveDevices = devices;
        Boot(settings);
    }
    // A list of lines in C:\LISTS, played by FSS with the slide time in tenths of a second.
    LONG Show(const std::string& lines, int loop = 0, int tenths = 20) {
        m_folder.Write("LISTS/SHOW.LST", lines);
        // The time goes in as tenths of a second: the default 20 makes two seconds a slide.
        return Macro("FSS(hwndContext, \"\", \"C:\\\\LISTS\\\\SHOW.LST\", " + std::to_string(loop) + ", " +
                     std::to_string(tenths) + ")");
    }
    std::string Slide() const {
        HWND panel = Panel(33);
        if (panel == 0) return "(none)";
        PanelRecord record = Record(panel);
        // Joins both names, which reads as a single path because a slide is expected to fill just
        // one of them. If a picture and a video were both set, the result would match none of the
        // expected names.
        return std::string(record.pictureFile) + record.videoFile;
    }
    COLORREF Centre() const { return platform::gdi::ScreenPixelRgb(320, 240); }
    // The slides shown, sampled every `step` ms for `ms`, each change once.
    std::vector<std::string> SlidesOver(std::uint64_t ms, std::uint64_t step = 100) {
        // Starts with the slide already up, so the result has one entry more than the changes
        // seen. A slide shorter than the step can be missed, and the same name twice running
        // counts once.
        std::vector<std::string> seen{Slide()};
        for (std::uint64_t t = 0; t < ms; t += step) {
            Wait(step);
            if (Slide() != seen.back()) seen.push_back(Slide());
        }
        return seen;
    }
};

TEST_F(FullScreenShowTest, EachPictureShowsFullScreenForTheSlideTimeThenTheShowEnds) {
    EXPECT_EQ(Show("C:\\SHOW\\RED.BMP\r\nC:\\SHOW\\GREEN.BMP\r\n", 0, 20), 0);
    HWND panel = Panel(33);
    ASSERT_NE(panel, 0);
    EXPECT_TRUE(SameRect(WindowRect(panel), RECT{0, 0, 640, 480}));
    EXPECT_NE(GetWindowLong(panel, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    Wait(100);
    EXPECT_EQ(Centre(), RED);
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(5, 5), RGB(0, 0, 0));
    // 1900 ms after the start, just short of the two seconds; the next wait reaches 2200 ms,
    // inside the second slide, and the last one 4200 ms, past the end of both.
    Wait(1800);
    EXPECT_EQ(Slide(), "C:\\SHOW\\RED.BMP") << "two seconds a slide";
    Wait(300);
    EXPECT_EQ(Slide(), "C:\\SHOW\\GREEN.BMP");
    EXPECT_EQ(Centre(), GREEN);
    Wait(2000);
    EXPECT_EQ(Panel(33), 0) << "the list has ended";
    // A show that starts answers 0 too, so the check that panel 33 is absent carries the meaning.
    EXPECT_EQ(Macro("FSS(hwndContext, \"\", \"C:\\\\LISTS\\\\NONE.LST\", 0, 20)"), 0) << "no list, no show";
    EXPECT_EQ(Panel(33), 0);
}

TEST_F(FullScreenShowTest, ASlideLastsItsSoundOrItsVideo) {
    // Through MCI on a real card the slide ends with its sound; the video slide with its video.
    Show("C:\\SHOW\\RED.BMP C:\\SHOW\\CHIME.WAV\r\nC:\\SHOW\\FILM.AVI\r\nC:\\SHOW\\BLUE.BMP\r\n", 0, 50);
    // The slide time is five seconds here, so a change before that can only come from the sound or
    // the video. The checks fall at 1.4 s and 1.7 s around the end of the sound, then at 3.5 s and
    // 3.9 s around the end of the video.
    Wait(1400);
    EXPECT_EQ(Slide(), "C:\\SHOW\\RED.BMP");
    Wait(300);
    EXPECT_EQ(Slide(), "C:\\SHOW\\FILM.AVI") << "at the end of the 1.5 s sound";
    Wait(1800);
    EXPECT_EQ(Slide(), "C:\\SHOW\\FILM.AVI");
    Wait(400);
    EXPECT_EQ(Slide(), "C:\\SHOW\\BLUE.BMP") << "at the end of the 2 s video";

    // On the PC speaker the sound plays while the paint waits, then the slide stays 750 ms.
    BootOn(PC_SPEAKER);
    Show("C:\\SHOW\\RED.BMP C:\\SHOW\\CHIME.WAV\r\nC:\\SHOW\\BLUE.BMP\r\n", 0, 50);
    DWORD before = GetTickCount();
    // A short wait is enough to start the paint, which then holds the clock for the whole sound.
    Wait(10);
    EXPECT_GE(GetTickCount() - before, 1500u);
    // About 650 ms after the sound the slide must still be up; 200 ms later the 750 ms have
    // passed.
    Wait(650);
    EXPECT_EQ(Slide(), "C:\\SHOW\\RED.BMP");
    Wait(200);
    EXPECT_EQ(Slide(), "C:\\SHOW\\BLUE.BMP");
}

TEST_F(FullScreenShowTest, ALoopingListGoesRoundAndAClickEndsTheShow) {
    Show("C:\\SHOW\\RED.BMP\r\nC:\\SHOW\\MISSING.BMP\r\nC:\\SHOW\\BLUE.BMP\r\n", 1, 10);
    // One second a slide for 4.5 s gives five entries. The missing picture is passed over without
    // appearing in a sample, and the list starts again after the blue slide.
    EXPECT_EQ(SlidesOver(4500), (std::vector<std::string>{"C:\\SHOW\\RED.BMP", "C:\\SHOW\\BLUE.BMP", "C:\\SHOW\\RED.BMP",
                                                          "C:\\SHOW\\BLUE.BMP", "C:\\SHOW\\RED.BMP"}));
    EXPECT_EQ(Show("C:\\SHOW\\GREEN.BMP\r\n"), 1) << "one show at a time";
    ASSERT_TRUE(platform::user::InjectClick(320, 240));
    Wait(100);
    EXPECT_EQ(Panel(33), 0);
    EXPECT_EQ(InstanceSlot().fullScreenShowActive, 0);
}

TEST_F(FullScreenShowTest, TheRightButtonPausesAndResumesPicturesSoundsAndVideo) {
    Show("C:\\SHOW\\RED.BMP\r\nC:\\SHOW\\GREEN.BMP C:\\SHOW\\CHIME.WAV\r\nC:\\SHOW\\FILM.AVI\r\nC:\\SHOW\\BLUE.BMP\r\n",
         0, 10);
    Wait(300);
    ASSERT_TRUE(platform::user::InjectClick(320, 240, platform::user::MouseButton::Right));
    // Twice the slide time of one second, so an unpaused show would have moved on.
    Wait(2000);
    EXPECT_EQ(Slide(), "C:\\SHOW\\RED.BMP") << "paused";
    ASSERT_TRUE(platform::user::InjectClick(320, 240, platform::user::MouseButton::Right));
    Wait(1100);
    EXPECT_EQ(Slide(), "C:\\SHOW\\GREEN.BMP") << "resumed at the next tick";
    ASSERT_TRUE(platform::user::InjectClick(320, 240, platform::user::MouseButton::Right));
    // Longer than the 1500 ms sound, and later longer than the two-second video: a slide that is
    // still up shows that its medium was paused, not merely its timer.
    Wait(3000);
    EXPECT_EQ(Slide(), "C:\\SHOW\\GREEN.BMP") << "the sound holds";
    ASSERT_TRUE(platform::user::InjectClick(320, 240, platform::user::MouseButton::Right));
    Wait(1700);
    EXPECT_EQ(Slide(), "C:\\SHOW\\FILM.AVI");
    ASSERT_TRUE(platform::user::InjectClick(320, 240, platform::user::MouseButton::Right));
    Wait(3000);
    EXPECT_EQ(Slide(), "C:\\SHOW\\FILM.AVI") << "the video holds";
    ASSERT_TRUE(platform::user::InjectClick(320, 240, platform::user::MouseButton::Right));
    Wait(2200);
    EXPECT_EQ(Slide(), "C:\\SHOW\\BLUE.BMP");
}

TEST_F(FullScreenShowTest, TheUnstoppableModeLoopsIgnoresTheMouseAndEndsByTheKeyboard) {
    EXPECT_EQ(Macro("KWK(hwndContext)"), 0) << "no show that a click cannot stop";
    // The mode is set before the show starts, and the list is then played with loop 0 to show that
    // the mode overrides it.
    Macro("SFSSM(hwndContext, 3)");
    Show("C:\\SHOW\\RED.BMP\r\nC:\\SHOW\\BLUE.BMP\r\n", 0, 10);
    ASSERT_NE(Panel(33), 0);
    EXPECT_EQ(InstanceSlot().fullScreenShowActive, 1);
    Wait(100);
    ASSERT_TRUE(platform::user::InjectClick(320, 240));
    ASSERT_TRUE(platform::user::InjectClick(320, 240, platform::user::MouseButton::Right));
    Wait(100);
    EXPECT_EQ(InstanceSlot().showPaused, 0);
    // The message is sent by hand with the panel as the window under the pointer and a client-area
    // hit, so the answer does not depend on where the pointer is.
    SendMessage(Panel(33), WM_SETCURSOR, Panel(33), MAKELONG(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), 0) << "the pointer is hidden";
    EXPECT_EQ(SlidesOver(2500).size(), 3u) << "loops though asked not to";
    // Needed beside the count of three: a show that did not loop would also give three entries,
    // red, blue and "(none)".
    ASSERT_NE(Panel(33), 0);

    // A picture and a video are put up beside the running show, so that one KWK has three panels
    // to take down.
    Macro("DFSB(hwndContext, \"C:\\\\SHOW\\\\GREEN.BMP\", \"\")");
    Macro("PV(hwndContext, \"C:\\\\SHOW\\\\FILM.AVI\")");
    Wait(100);
    ASSERT_NE(Panel(28), 0);
    ASSERT_NE(Panel(29), 0);
    EXPECT_NE(Macro("KWK(hwndContext)"), 0);
    Wait(200);
    EXPECT_EQ(Panel(33), 0);
    EXPECT_EQ(Panel(28), 0) << "the picture beside it goes too";
    EXPECT_EQ(Panel(29), 0) << "and the video";
    EXPECT_EQ(InstanceSlot().mciDeviceId, 0);
    EXPECT_EQ(InstanceSlot().fullScreenShowActive, 0) << "over with its show";
    EXPECT_EQ(InstanceSlot().fullScreenShowMode, 0);
}

TEST_F(FullScreenShowTest, QuickCommandsWaitForNoFullScreenPanel) {
    Macro("DFSB(hwndContext, \"C:\\\\SHOW\\\\GREEN.BMP\", \"\")");
    Wait(50);
    // The backquote and apostrophe quote strings inside the macro text, which is itself in double
    // quotes. The last argument is the guard: with 1 the text is held back while panel 28 is up,
    // with 0 it runs regardless.
    EXPECT_EQ(Macro("QC(hwndContext, \"SFWC(hwndContext, `guarded', `')\", 1)"), 1);
    EXPECT_EQ(Macro("IF(hwndContext, \"guarded\")"), 0) << "nothing ran behind the picture";
    Macro("QC(hwndContext, \"SFWC(hwndContext, `anyway', `')\", 0)");
    EXPECT_EQ(Macro("IF(hwndContext, \"anyway\")"), 1);
    Macro("RP(hwndContext, 28)");
    Macro("QC(hwndContext, \"SFWC(hwndContext, `guarded', `')\", 1)");
    EXPECT_EQ(Macro("IF(hwndContext, \"guarded\")"), 1);
    EXPECT_NE(Macro("QC(hwndContext, \"\", 1)"), 0) << "an empty macro runs nothing";
}

TEST_F(FullScreenShowTest, AGuidedTourReadsItsListFromTheWindowsFolder) {
    m_folder.Write("WINDOWS/TOUR.LST", "C:\\SHOW\\BLUE.BMP\r\n");
    // The two lists share a name but hold different pictures, so the slide shown tells which
    // folder was read.
    m_folder.Write("STARVALE/BAGGAGE/TOUR.LST", "C:\\SHOW\\RED.BMP\r\n");
    Macro("GT(hwndContext, qchPath, \"!TOUR.LST\", 1, 1, 1, 0, 20)");
    EXPECT_EQ(Panel(33), 0) << "a name beginning with ! does nothing";
    Macro("GT(hwndContext, qchPath, \"TOUR.LST\", 1, 1, 1, 0, 20)");
    EXPECT_EQ(Slide(), "C:\\SHOW\\BLUE.BMP") << "from the Windows folder, never the title";
    // The show is removed before the next call, since a second one is refused while the first is
    // up.
    Macro("RP(hwndContext, 33)");
    Macro("GT(hwndContext, qchPath, \"TOUR.LST\", 0, 1, 1, 0, 20)");
    EXPECT_EQ(Slide(), "C:\\SHOW\\RED.BMP") << "from the title";
    Macro("RP(hwndContext, 33)");
    Macro("GT(hwndContext, qchPath, \"" + std::string(120, 'L') + ".LST\", 1, 1, 1, 0, 20)");
    EXPECT_EQ(Panel(33), 0) << "a path over 127 characters";
}

TEST_F(FullScreenShowTest, ASlideTimeTooLongForSixteenBitsIsTheLongestOne) {
    // 700 tenths are 70000 ms, more than 16 bits hold. Cut to 16 bits that would be 4464 ms, so
    // the interval is held at 65535 instead.
    Show("C:\\SHOW\\RED.BMP\r\n", 0, 700);
    EXPECT_EQ(Record(Panel(33)).slideInterval, 65535);
}

}  // namespace
}  // namespace korivantest
