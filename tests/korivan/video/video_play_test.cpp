// video_play_test.cpp: PV as a title calls it, with the build's test videos: panel 29 over the
// whole window, the video centred in it at its own size and its frames at their moments, or full
// screen; a click anywhere removing it with its device; one video at a time; sound as the
// configuration word says; the refusals and the message for a file that cannot play. Also the
// pause toggle a show uses on the open device.
#include <gtest/gtest.h>

#include "korivan/panels/cursor_cache.h"
#include "korivan/video/video_pause.h"
#include "platform/mmsystem/headless_audio.h"
#include "platform/user/input_injection.h"
#include "tests/korivan/event_fields.h"
#include "tests/korivan/video/video_fixture.h"

namespace korivantest {
namespace {

// Plays the test videos through the PV macro and checks what a person would see and hear against
// what the MCI devices were told. A play puts a video window in panel 29 and the id of its open
// device in the instance slot; a click, a macro or the video's own end must remove the panel and
// close the device. Play marks the log and Since reads from that mark, so a test moves the mark
// when earlier events must not count. The pause tests call the toggle directly on the open device.
constexpr WORD VIDEO_WINDOW_ID = 1000;
constexpr int VIDEO_WIDTH = 160;  // raw8.avi and its kin
constexpr int VIDEO_HEIGHT = 120;
constexpr UINT STOP_BOX = 0x1010;  // MB_SYSTEMMODAL | MB_ICONSTOP
constexpr DWORD PLAY_FULL_SCREEN = 0x02000000;
constexpr DWORD OPEN_IN_PARENT = 0x00030000;  // MCI_ANIM_OPEN_WS | MCI_ANIM_OPEN_PARENT

// Moments of a video's picture (video_fixture.h), each clear of a change of colour by 100 ms or more,
// with a point of the frame that the square covers then (within a frame either side).
struct Moment {
    std::uint64_t ms;
    COLORREF background;
    POINT square;
};
// At 150 ms the first colour, which lasts until 333 ms, is up and the square has moved two steps
// to x = 16, so x = 24 lies inside it.
const Moment EARLY{150, VIDEO_COLOURS[0], {24, 60}};
// 800 ms falls in the third colour, from 667 to 1000 ms. Twelve steps put the square at x = 8 + 12
// * 4 = 56, so x = 64 lies inside it.
const Moment LATER{800, VIDEO_COLOURS[2], {64, 60}};
constexpr POINT BACKGROUND_POINT{150, 100};

class VideoPlayTest : public VideoFixture {
protected:
    void SetUp() override { BootOn(platform::DisplayMode::TrueColor); }
    void BootOn(platform::DisplayMode display, std::vector<std::string> waveDevices = {"Sound Blaster Wave"}) {
        MachineSettings settings;
        settings.display = display;
        settings.waveDevices = std::move(waveDevices);
        BootWith(settings);
    }
    // Marks the log before the macro runs, so the opens, boxes and closes it causes come after the
    // mark. On the first play of a boot these include the opens and the close of the device probe.
    LONG Play(const std::string& file) {
        m_mark = LogSize();
        return Macro("PV(hwndContext, \"C:\\\\VID\\\\" + file + "\")");
    }
    HWND VideoWindow() const { return GetDlgItem(Panel(29), VIDEO_WINDOW_ID); }
    std::vector<std::string> Since(std::string_view containing) const { return LogLinesSince(m_mark, containing); }
    // The frame as it shows in the video window, or full screen (doubled on black, centred).
    void ExpectFrame(const Moment& moment, bool fullScreen = false) {
        auto pixel = [&](POINT at) {
            // A 160 by 120 frame doubled is 320 by 240, which centres on a 640 by 480 screen from
            // (160, 120). Frame point (150, 100) is therefore read at (460, 320).
            if (fullScreen) return platform::gdi::ScreenPixelRgb(160 + 2 * at.x, 120 + 2 * at.y);
            return ClientPixel(VideoWindow(), at.x, at.y);
        };
        EXPECT_TRUE(NearColour(pixel(BACKGROUND_POINT), moment.background)) << "at " << moment.ms << " ms";
        EXPECT_TRUE(NearColour(pixel(moment.square), VIDEO_SQUARE)) << "at " << moment.ms << " ms";
    }
    // Waits up to a moment counted from the start of play: 150 and then 800 wait 150 and 650 ms.
    // Times must not go backwards, as the unsigned difference would wrap, and a plain Wait is not
    // counted. m_waited has to be zeroed before timing a second play in the same test.
    void WaitUntil(std::uint64_t ms) {
        Wait(ms - m_waited);
        m_waited = ms;
    }
    std::size_t m_mark = 0;
    std::uint64_t m_waited = 0;
};

TEST_F(VideoPlayTest, PlaysTheVideoCentredInPanel29AtItsOwnSizeFrameByFrame) {
    for (const char* file : {"RAW8.AVI", "CINEPAK.AVI", "RGB24.AVI"}) {
        SCOPED_TRACE(file);
        BootOn(platform::DisplayMode::TrueColor);
        m_waited = 0;
        EXPECT_EQ(Play(file), 0);
        HWND panel = Panel(29);
        ASSERT_NE(panel, 0);
        EXPECT_TRUE(SameRect(WindowRect(panel), WindowRect(Main())));
        EXPECT_NE(GetWindowLong(panel, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
        WaitUntil(EARLY.ms);
        ASSERT_NE(Device(), 0);
        EXPECT_EQ(Mode(), static_cast<DWORD>(MCI_MODE_PLAY));
        RECT client{};
        GetClientRect(panel, &client);
        POINT origin{0, 0};
        ClientToScreen(panel, &origin);
        auto left = static_cast<INT>(origin.x + (client.right - VIDEO_WIDTH) / 2);
        auto top = static_cast<INT>(origin.y + (client.bottom - VIDEO_HEIGHT) / 2);
        RECT centred{left, top, static_cast<INT>(left + VIDEO_WIDTH), static_cast<INT>(top + VIDEO_HEIGHT)};
        EXPECT_TRUE(SameRect(WindowRect(VideoWindow()), centred));
        ExpectFrame(EARLY);
        WaitUntil(LATER.ms);
        ExpectFrame(LATER);
        EXPECT_EQ(platform::gdi::ScreenPixelRgb(origin.x + 5, origin.y + 5), RGB(0, 0, 0)) << "black around it";
        std::vector<std::string> opens = Since("\"command\":\"MCI_OPEN\"");
        ASSERT_FALSE(opens.empty());
        // The last open is the file's own; those before it can come from the probe of the device
        // types.
        EXPECT_EQ(EventString(opens.back(), "type"), "AVIVIDEO");
        EXPECT_EQ(EventInt(opens.back(), "flags").value_or(0) & OPEN_IN_PARENT, OPEN_IN_PARENT);
        std::vector<std::string> plays = Since("\"command\":\"MCI_PLAY\"");
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(EventInt(plays[0], "callback"), VideoWindow()) << "the end goes to the video window";
        EXPECT_EQ(EventInt(plays[0], "flags").value_or(0) & PLAY_FULL_SCREEN, 0);
    }
}

TEST_F(VideoPlayTest, AClickOnTheVideoOrBesideItRemovesThePanelAndClosesTheDevice) {
    // There is no reboot between the rounds, so the second also shows that a play works after the
    // first was clicked away.
    for (bool onTheVideo : {true, false}) {
        SCOPED_TRACE(onTheVideo ? "on the video" : "beside it");
        Play("RAW8.AVI");
        Wait(200);
        ASSERT_NE(Device(), 0);
        RECT video = WindowRect(VideoWindow());
        POINT at = onTheVideo ? POINT{static_cast<INT>(video.left + 40), static_cast<INT>(video.top + 40)} : POINT{20, 400};
        // Moves the mark past the probe, whose own close would otherwise be counted with the
        // click's.
        m_mark = LogSize();
        ASSERT_TRUE(platform::user::InjectClick(at.x, at.y));
        Wait(50);
        EXPECT_EQ(Panel(29), 0);
        EXPECT_EQ(Device(), 0);
        EXPECT_EQ(Since("\"command\":\"MCI_CLOSE\"").size(), 1u);
    }
}

TEST_F(VideoPlayTest, ASecondPlayWhileThePanelIsUpAnswersOneAndARepaintChangesNothing) {
    Play("RAW8.AVI");
    WaitUntil(EARLY.ms);
    HWND panel = Panel(29);
    WORD device = Device();
    ASSERT_NE(device, 0);
    std::size_t mark = LogSize();
    EXPECT_EQ(Macro("PV(hwndContext, \"C:\\\\VID\\\\CINEPAK.AVI\")"), 1);
    // Forces a paint at once; painting the panel must not open or start the video again.
    InvalidateRect(panel, nullptr, TRUE);
    UpdateWindow(panel);
    WaitUntil(LATER.ms);
    EXPECT_EQ(Panel(29), panel);
    EXPECT_EQ(Device(), device);
    EXPECT_TRUE(LogLinesSince(mark, "\"ev\":\"mci\"").empty()) << "no open, seek or play again";
    EXPECT_STREQ(Record(panel).videoFile, "C:\\VID\\RAW8.AVI");
    // The frame for 800 ms is on time, so the first video neither restarted nor stalled.
    ExpectFrame(LATER);
}

// Another panel going while the video plays leaves the video its device, which closes with it.
TEST_F(VideoPlayTest, AnotherPanelRemovedWhileTheVideoPlaysLeavesItsDevice) {
    ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);
    Play("RAW8.AVI");
    Wait(200);
    WORD device = Device();
    ASSERT_NE(device, 0);
    Macro("RP(hwndContext, 7)");
    EXPECT_EQ(Device(), device);
    m_mark = LogSize();
    Macro("RP(hwndContext, 29)");
    std::vector<std::string> closes = Since("\"command\":\"MCI_CLOSE\"");
    ASSERT_EQ(closes.size(), 1u);
    // The close names the device held since before the other panel went, and result 0 shows that
    // it was still open until now.
    EXPECT_EQ(EventInt(closes[0], "device"), device);
    EXPECT_EQ(EventInt(closes[0], "result"), 0);
    EXPECT_EQ(Device(), 0);
}

// Over the video the cursor is the arrow; hidden while a show runs by itself; the hand while
// the show is paused.
TEST_F(VideoPlayTest, TheCursorOverTheVideoFollowsTheShow) {
    Play("RAW8.AVI");
    Wait(100);
    HWND video = VideoWindow();
    // Sends what the system sends when the mouse moves over the client area, then reads the cursor
    // that was set.
    auto cursorOver = [&] {
        SendMessage(video, WM_SETCURSOR, video, MAKELONG(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor();
    };
    EXPECT_EQ(cursorOver(), LoadCursor(0, IDC_ARROW));
    // Sets the show's fields directly, in place of a running show. The paused field wins: this one
    // is still 1 when the hand is expected.
    InstanceSlot().fullScreenShowActive = 1;
    EXPECT_EQ(cursorOver(), 0);
    InstanceSlot().showPaused = 1;
    EXPECT_EQ(cursorOver(), CachedCursor(401));
    // Without this, two zero handles would pass the check above.
    EXPECT_NE(CachedCursor(401), 0) << "PV holds the hand";
    InstanceSlot().showPaused = 0;
    InstanceSlot().fullScreenShowActive = 0;
}

TEST_F(VideoPlayTest, AtItsEndTheVideoClosesAndThePanelGoes) {
    Play("RAW8.AVI");
    // The two waits bracket the end at 2000 ms: the panel is still up at 1900 and gone by 2200.
    Wait(1900);
    EXPECT_NE(Panel(29), 0) << "two seconds long";
    Wait(300);
    EXPECT_EQ(Panel(29), 0);
    EXPECT_EQ(Device(), 0);
    EXPECT_EQ(Since("\"command\":\"MM_MCINOTIFY\"").size(), 1u);
}

TEST_F(VideoPlayTest, FullScreenOpensWithoutParentAndPlaysFullScreen) {
    ASSERT_EQ(Macro("SMC(hwndContext, 5)"), 0x001C);
    Play("RAW8.AVI");
    WaitUntil(EARLY.ms);
    std::vector<std::string> opens = Since("\"command\":\"MCI_OPEN\"");
    ASSERT_FALSE(opens.empty());
    EXPECT_EQ(EventInt(opens.back(), "flags").value_or(0) & OPEN_IN_PARENT, 0);
    std::vector<std::string> plays = Since("\"command\":\"MCI_PLAY\"");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(EventInt(plays[0], "flags").value_or(0) & PLAY_FULL_SCREEN, PLAY_FULL_SCREEN);
    EXPECT_TRUE(Since("\"command\":\"MCI_WHERE\"").empty()) << "the video window is not placed";
    ExpectFrame(EARLY, true);
    WaitUntil(LATER.ms);
    ExpectFrame(LATER, true);
    // (100, 100) lies outside the doubled picture, which starts at (160, 120).
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(100, 100), RGB(0, 0, 0));
    Wait(1500);
    EXPECT_EQ(Panel(29), 0) << "the panel goes at the end";
}

TEST_F(VideoPlayTest, TheSoundTrackPlaysOnlyWhileTheConfigurationSaysSound) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound" : "no sound");
        // The boot brings back the default word with sound on, so only the silent round has to
        // change it.
        BootOn(platform::DisplayMode::TrueColor);
        if (!sound) Macro("SMC(hwndContext, 0)");
        Play("RAW8.AVI");
        Wait(300);
        ASSERT_NE(Device(), 0);
        std::vector<std::string> sets = Since("\"command\":\"MCI_SET\"");
        ASSERT_EQ(sets.size(), 1u);
        DWORD expected = MCI_SET_AUDIO | (sound ? MCI_SET_ON : MCI_SET_OFF);
        EXPECT_EQ(EventInt(sets[0], "flags").value_or(0) & (MCI_SET_AUDIO | MCI_SET_ON | MCI_SET_OFF), expected);
        platform::mmsystem::HeadlessAudioSink* sink = platform::mmsystem::HeadlessSink();
        ASSERT_NE(sink, nullptr);
        // Counts what is really playing on the wave output, so a set command that was logged but
        // had no effect is noticed.
        EXPECT_EQ(sink->PlayingCount(), sound ? 1u : 0u);
    }
}

TEST_F(VideoPlayTest, OnAPaletteDisplayTheVideosPaletteIsTheDevicesAndNeverDeleted) {
    BootOn(platform::DisplayMode::Palette256);
    Play("RAW8.AVI");
    Wait(200);
    HPALETTE palette = InstanceSlot().picturePalette;
    ASSERT_NE(palette, 0);
    ASSERT_NE(palette, NO_PALETTE_TO_REALISE);
    MCI_STATUS_PARMS status{};
    status.dwItem = MCI_ANIM_STATUS_HPAL;
    mciSendCommand(Device(), MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&status));
    EXPECT_EQ(status.dwReturn, palette) << "the device's own palette";
    WORD entries = 0;
    // Reading the entry count works only on a live palette, so the handle kept in the slot is
    // still valid here.
    EXPECT_NE(GetObject(palette, sizeof entries, &entries), 0);
    EXPECT_EQ(ClientPixel(VideoWindow(), BACKGROUND_POINT.x, BACKGROUND_POINT.y), VIDEO_COLOURS[0]);
    Macro("RP(hwndContext, 29)");
    Wait(50);
    EXPECT_EQ(Device(), 0);
    EXPECT_NE(InstanceSlot().picturePalette, palette) << "no handle kept to a palette whose device is gone";
    Play("RGB24.AVI");  // true colour: no palette to report
    Wait(200);
    EXPECT_EQ(InstanceSlot().picturePalette, NO_PALETTE_TO_REALISE);
    Macro("RP(hwndContext, 29)");

    // A video that ends by itself takes its palette with it too.
    Play("RAW8.AVI");
    Wait(200);
    palette = InstanceSlot().picturePalette;
    Wait(2500);
    ASSERT_EQ(Panel(29), 0);
    EXPECT_NE(InstanceSlot().picturePalette, palette);
    Macro("CP(hwndContext, 7, 0, 0, 1): SP(hwndContext, 7, 0, \"\")");
    Wait(50);
    // The mark dates from the last Play, so errors at the video's end and from the new panel both
    // count. The [0] is evaluated only when the check fails, and then there is a line to index.
    EXPECT_TRUE(LogLinesSince(m_mark, "\"ev\":\"error\"").empty()) << LogLinesSince(m_mark, "\"ev\":\"error\"")[0];
}

TEST_F(VideoPlayTest, VideoThatCannotPlayHereIsRefusedAndNothingIsMade) {
    struct Case {
        platform::DisplayMode display;
        bool mpeg;
        const char* text;
    };
    const Case cases[] = {
        {platform::DisplayMode::Colors16, true,
         "Vellum & Quill StarVALE Demo requires at least a 256 color display to play video."},
        {platform::DisplayMode::Palette256, false,
         "Vellum & Quill StarVALE Demo Video has not been installed correctly.  Please run the setup program again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MachineSettings settings;
        settings.display = c.display;
        settings.mpegVideo = c.mpeg;
        BootWith(settings);
        // IDOK is 1, the same number PV answers while a video is up, so the check that panel 29 is
        // absent is what tells the two apart.
        EXPECT_EQ(Play("RAW8.AVI"), IDOK) << "the box's answer";
        std::vector<std::string> boxes = Since("\"ev\":\"msgbox\"");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(EventString(boxes[0], "text"), c.text);
        EXPECT_EQ(EventInt(boxes[0], "style"), STOP_BOX);
        EXPECT_EQ(Panel(29), 0);
    }
}

TEST_F(VideoPlayTest, AFileThatCannotBeOpenedSaysSoAndThePanelClosesItself) {
    // This file exists but holds no video, while the other is missing altogether; both must end in
    // the same message.
    m_folder.Write("VID/NOTES.AVI", "these are not the frames you are looking for");
    for (const char* file : {"MISSING.AVI", "NOTES.AVI"}) {
        SCOPED_TRACE(file);
        Play(file);
        Wait(50);
        std::vector<std::string> boxes = Since("\"ev\":\"msgbox\"");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(EventString(boxes[0], "text"),
                  "The video file C:\\VID\\" + std::string(file) + " could not be loaded and displayed.");
        Wait(50);
        EXPECT_EQ(Panel(29), 0);
        EXPECT_EQ(Device(), 0);
    }
}

TEST_F(VideoPlayTest, ThePauseTogglePausesResumesAndRestartsFullScreen) {
    Play("RAW8.AVI");
    WaitUntil(EARLY.ms);
    ASSERT_NE(Device(), 0);
    EXPECT_EQ(ToggleVideoPause(Device()), 1);
    EXPECT_EQ(Mode(), static_cast<DWORD>(MCI_MODE_PAUSE));
    // After these 500 ms an unpaused video would be at 650 ms and show the second colour, so
    // finding the first colour proves that it stopped.
    Wait(500);
    ExpectFrame(EARLY);  // the frame holds
    EXPECT_EQ(ToggleVideoPause(Device()), 1);
    EXPECT_EQ(Mode(), static_cast<DWORD>(MCI_MODE_PLAY));

    EXPECT_EQ(ToggleVideoPause(0), 0);
}

TEST_F(VideoPlayTest, ThePauseToggleRestartsAStoppedDeviceFullScreen) {
    // Opens the file without PV, so there is no panel 29 or video window, and the device stays
    // stopped until the toggle.
    MCI_OPEN_PARMS open{};
    open.lpstrDeviceType = "AVIVIDEO";
    open.lpstrElementName = "C:\\VID\\RAW8.AVI";
    ASSERT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&open)),
              0u);
    // Device and Mode read the slot, so the id has to be put there by hand.
    InstanceSlot().mciDeviceId = open.wDeviceID;
    ASSERT_EQ(Mode(), static_cast<DWORD>(MCI_MODE_STOP));
    m_mark = LogSize();
    EXPECT_EQ(ToggleVideoPause(Device()), 1);
    EXPECT_EQ(Mode(), static_cast<DWORD>(MCI_MODE_PLAY));
    std::vector<std::string> plays = Since("\"command\":\"MCI_PLAY\"");
    ASSERT_EQ(plays.size(), 1u);
    // The flags are compared whole: full screen and nothing else, so no notification is asked for.
    EXPECT_EQ(EventInt(plays[0], "flags"), PLAY_FULL_SCREEN);
    Wait(EARLY.ms);
    ExpectFrame(EARLY, true);
}

TEST_F(VideoPlayTest, ThePauseToggleDoesNothingOnAPcSpeakerOnlyMachine) {
    BootOn(platform::DisplayMode::TrueColor, {"Sound Driver for PC-Speaker"});
    Play("RAW8.AVI");
    Wait(200);
    // The video still plays with a speaker driver alone; it is the toggle that declines, answering
    // 0 and sending no pause.
    ASSERT_NE(Device(), 0);
    m_mark = LogSize();
    EXPECT_EQ(ToggleVideoPause(Device()), 0);
    EXPECT_EQ(Mode(), static_cast<DWORD>(MCI_MODE_PLAY));
    EXPECT_TRUE(Since("\"command\":\"MCI_PAUSE\"").empty());
}

}  // namespace
}  // namespace korivantest
