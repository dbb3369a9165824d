// mci_video_test.cpp: the AVI and MPEG drivers playing real files (the test videos the build makes)
// as the library drives them: frames in the window MCI_WINDOW names, at their own moments of
// virtual time, on the palette and the true-colour display, and full screen; the end notification
// at the video's length; pause holding the frame and the position; sound on and off; damaged and
// unplayable files refused or stopped cleanly; what covers the video and goes leaving the frame
// whole, as a painter drawing it whole would.
// Every test video draws the same picture of time t: a background of COLOURS[floor(3t)] and a
// white 16 x 16 square at x = 8 + 4 floor(15t), y = 52.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/api/gdi.h"
#include "platform/gdi/screen_access.h"
#include "platform/mmsystem/ffmpeg_video.h"
#include "platform/user/message_box_window.h"
#include "tests/platform/mmsystem/media_builder.h"
#include "tests/platform/mmsystem/mm_fixture.h"
#include "tests/platform/mmsystem/whole_frame.h"
#include "tests/support/fuzz_inputs.h"

namespace {

using namespace testsupport;

const COLORREF COLOURS[] = {RGB(200, 40, 40),  RGB(40, 160, 60),  RGB(40, 60, 200),
                            RGB(220, 200, 40), RGB(160, 40, 180), RGB(40, 180, 190)};
constexpr COLORREF SQUARE = RGB(250, 250, 250);
constexpr int WINDOW_X = 200;
constexpr int WINDOW_Y = 150;

std::string ReadVideo(const std::string& name) {
    std::ifstream in(std::filesystem::path(KORIVAN_TEST_VIDEO_DIR) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Near(COLORREF a, COLORREF b, int tolerance) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

class VideoMachine {
public:
    VideoMachine(platform::DisplayMode mode, const std::string& file, bool mpeg = false)
        : mm(MmSettings{REAL_CARD, true, true, mode}) {
        mm.Write("VID\\" + file, ReadVideo(file));
        m_element = "C:\\VID\\" + file;
        m_type = mpeg ? "MCIMPEG" : "AVIVIDEO";
    }

    // Opens as the library opens a windowed video: a child of `parent`, then shown in `display`.
    MCIERROR OpenWindowed() {
        parent = Popup(WINDOW_X, WINDOW_Y, 320, 240);
        display = CreateWindow("STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 160, 120, parent, 0, 0, nullptr);
        MCI_ANIM_OPEN_PARMS open{};
        open.lpstrDeviceType = m_type.c_str();
        open.lpstrElementName = m_element.c_str();
        open.dwStyle = WS_CHILD;
        open.hWndParent = parent;
        MCIERROR error = mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_ANIM_OPEN_WS |
                                                         MCI_ANIM_OPEN_PARENT, Parms(open));
        device = open.wDeviceID;
        if (error != 0) return error;
        MCI_ANIM_WINDOW_PARMS window{};
        window.hWnd = display;
        return mciSendCommand(device, MCI_WINDOW, MCI_ANIM_WINDOW_HWND | MCI_WAIT, Parms(window));
    }
    // Opens as the library opens a full-screen video: no parent, no style.
    MCIERROR OpenFullScreen() {
        MCI_OPEN_PARMS open{};
        open.lpstrDeviceType = m_type.c_str();
        open.lpstrElementName = m_element.c_str();
        MCIERROR error = mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, Parms(open));
        device = open.wDeviceID;
        return error;
    }
    MCIERROR Play(DWORD mode) {
        notified = mm.NotifyWindow();
        MCI_PLAY_PARMS play{};
        play.dwCallback = notified;
        return mciSendCommand(device, MCI_PLAY, MCI_NOTIFY | mode, Parms(play));
    }
    MCIERROR Send(UINT command, DWORD flags = MCI_WAIT) {
        MCI_GENERIC_PARMS generic{};
        return mciSendCommand(device, command, flags, Parms(generic));
    }
    DWORD Status(DWORD item) {
        MCI_STATUS_PARMS status{};
        status.dwItem = item;
        EXPECT_EQ(mciSendCommand(device, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, Parms(status)), 0u);
        return status.dwReturn;
    }
    // What the library does with the palette the device reports: realises it in the foreground.
    void RealiseVideoPalette() {
        auto palette = static_cast<HPALETTE>(Status(MCI_ANIM_STATUS_HPAL));
        ASSERT_NE(palette, 0);
        HDC dc = GetDC(parent);
        HPALETTE previous = SelectPalette(dc, palette, FALSE);
        RealizePalette(dc);
        SelectPalette(dc, previous, FALSE);
        ReleaseDC(parent, dc);
    }
    // A pixel of the frame as the display window shows it.
    COLORREF FramePixel(int x, int y) const {
        POINT at{static_cast<INT>(x), static_cast<INT>(y)};
        ClientToScreen(display, &at);
        return platform::gdi::ScreenPixelRgb(at.x, at.y);
    }

    static HWND Popup(int x, int y, int width, int height) {
        return CreateWindow("STATIC", "", WS_POPUP | WS_VISIBLE, x, y, width, height, 0, 0, 0, nullptr);
    }

    MmMachine mm;
    HWND parent = 0;
    HWND display = 0;
    HWND notified = 0;
    MCIDEVICEID device = 0;

private:
    std::string m_element;
    std::string m_type;
};

struct FrameCase {
    const char* file;
    platform::DisplayMode display;
    int tolerance;     // per channel, for codecs that lose colour
    bool palettised;   // the library realises its palette
    bool nearestSystem;  // a true-colour frame on the palette display: the nearest system colour
};

class VideoFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(VideoFrames, ShowInTheirWindowAtTheirMoments) {
    const FrameCase& c = GetParam();
    VideoMachine video(c.display, c.file);
    ASSERT_EQ(video.OpenWindowed(), 0u);
    if (c.palettised) video.RealiseVideoPalette();
    ASSERT_EQ(video.Play(MCI_MCIAVI_PLAY_WINDOW), 0u);
    auto expect = [&](COLORREF colour) { return c.nearestSystem ? NearestSystemColour(colour) : colour; };
    struct Moment {
        std::uint64_t ms;
        COLORREF background;
        int squareX;
    };
    std::uint64_t start = video.mm.Now();
    // Inside frames 0, 6 and 25 (each 66.667 ms long).
    for (Moment m : {Moment{0, COLOURS[0], 8}, Moment{433, COLOURS[1], 32}, Moment{1700, COLOURS[5], 108}}) {
        SCOPED_TRACE(m.ms);
        video.mm.Run(start + m.ms - video.mm.Now());
        EXPECT_PRED3(Near, video.FramePixel(150, 100), expect(m.background), c.tolerance);
        EXPECT_PRED3(Near, video.FramePixel(m.squareX + 8, 60), expect(SQUARE), c.tolerance);
        EXPECT_PRED3(Near, video.FramePixel(m.squareX - 4, 60), expect(m.background), c.tolerance);
    }
}

using platform::DisplayMode;
INSTANTIATE_TEST_SUITE_P(Files, VideoFrames,
                         ::testing::Values(FrameCase{"raw8.avi", DisplayMode::Palette256, 0, true, false},
                                           FrameCase{"raw8.avi", DisplayMode::TrueColor, 0, false, false},
                                           FrameCase{"rle8.avi", DisplayMode::Palette256, 0, true, false},
                                           FrameCase{"cram8.avi", DisplayMode::Palette256, 0, true, false},
                                           FrameCase{"rgb24.avi", DisplayMode::Palette256, 0, false, true},
                                           FrameCase{"rgb24.avi", DisplayMode::TrueColor, 0, false, false},
                                           FrameCase{"rgb16.avi", DisplayMode::TrueColor, 8, false, false},
                                           FrameCase{"cram16.avi", DisplayMode::TrueColor, 24, false, false},
                                           FrameCase{"cinepak.avi", DisplayMode::TrueColor, 32, false, false}),
                         [](const ::testing::TestParamInfo<FrameCase>& param) {
                             std::string name = param.param.file;
                             name = name.substr(0, name.find('.'));
                             return name + (param.param.display == DisplayMode::Palette256 ? "_palette" : "_truecolour");
                         });

TEST(MciVideo, FullScreenCentresTheFrameDoubledOnBlackAndGoesAtTheEnd) {
    for (DisplayMode display : {DisplayMode::Palette256, DisplayMode::TrueColor}) {
        SCOPED_TRACE(static_cast<int>(display));
        VideoMachine video(display, "raw8.avi");
        ASSERT_EQ(video.OpenFullScreen(), 0u);
        ASSERT_EQ(video.Play(MCI_MCIAVI_PLAY_FULLSCREEN), 0u);
        // 160 x 120 doubled is 320 x 240, centred on the 640 x 480 screen.
        auto screen = [](int x, int y) { return platform::gdi::ScreenPixelRgb(160 + 2 * x, 120 + 2 * y); };
        EXPECT_EQ(screen(150, 100), COLOURS[0]);
        EXPECT_EQ(screen(16, 60), SQUARE);
        EXPECT_EQ(platform::gdi::ScreenPixelRgb(100, 100), RGB(0, 0, 0));
        video.mm.Run(433);
        EXPECT_EQ(screen(150, 100), COLOURS[1]);
        EXPECT_EQ(screen(40, 60), SQUARE);
        // 30 frames of 66 667 microseconds: 2001 ms, rounded up.
        video.mm.Run(2000 - 433);
        EXPECT_TRUE(video.mm.Notifications().empty()) << "no end before the video's length";
        video.mm.Run(1);
        ASSERT_EQ(video.mm.Notifications().size(), 1u);
        EXPECT_EQ(video.mm.Notifications()[0].status, MCI_NOTIFY_SUCCESSFUL);
        EXPECT_NE(platform::gdi::ScreenPixelRgb(320, 240), COLOURS[5]) << "the full screen has gone";
    }
}

// Closes the message box that is up, as a person would, after its time.
void CloseTheMessageBox(HWND, UINT, UINT id, DWORD) {
    KillTimer(0, id);
    PostMessage(platform::user::ShownMessageBox(), WM_CLOSE, 0, 0);
}

// Frames advance as their changed rows; whatever covers the video window for a while and goes,
// and a palette realised over the video's, must leave the screen showing the current frame whole:
// as a painter that draws it whole shows it, pixel for pixel, at each moment checked.
TEST(MciVideo, WhatCoversTheVideoAndGoesLeavesTheFrameWhole) {
    struct Case {
        const char* file;
        DisplayMode display;
        bool palettised;
    };
    const Case cases[] = {{"cinepak.avi", DisplayMode::Palette256, false},
                          {"cinepak.avi", DisplayMode::TrueColor, false},
                          {"cram8.avi", DisplayMode::Palette256, true},
                          {"cram16.avi", DisplayMode::TrueColor, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.display == DisplayMode::Palette256 ? " palette" : " truecolour"));
        VideoMachine video(c.display, c.file);
        ASSERT_EQ(video.OpenWindowed(), 0u);
        if (c.palettised) video.RealiseVideoPalette();
        std::string reason;
        std::string file = ReadVideo(c.file);
        auto bytes = std::make_shared<const std::vector<std::uint8_t>>(file.begin(), file.end());
        auto reference =
            platform::mmsystem::MakeFfmpegVideoDecoder()->Open(bytes, platform::mmsystem::VideoContainer::Avi, reason);
        ASSERT_NE(reference, nullptr) << reason;
        ASSERT_EQ(video.Play(MCI_MCIAVI_PLAY_WINDOW), 0u);
        auto check = [&](const char* when) {
            SCOPED_TRACE(when);
            const platform::mmsystem::VideoFrame* frame = reference->Frame(video.Status(MCI_STATUS_POSITION));
            ASSERT_NE(frame, nullptr);
            RECT area{};
            GetClientRect(video.display, &area);
            MapWindowPoints(video.display, 0, reinterpret_cast<POINT*>(&area), 2);
            std::vector<std::uint64_t> shown = ScreenArea(area);
            HDC dc = GetDC(video.display);
            auto palette = static_cast<HPALETTE>(video.Status(MCI_ANIM_STATUS_HPAL));
            EXPECT_EQ(DifferentPixels(shown, DrawnWhole(dc, *frame, palette, 0, 0, 1, area)), 0);
            ReleaseDC(video.display, dc);
        };
        video.mm.Run(300);
        check("playing");
        HWND over = VideoMachine::Popup(WINDOW_X + 40, WINDOW_Y + 30, 100, 60);
        video.mm.Run(300);
        check("while a window covers part of it");
        DestroyWindow(over);
        video.mm.Run(200);
        check("after the window over it went");
        SetTimer(0, 0, 300, &CloseTheMessageBox);
        EXPECT_EQ(platform::user::RunMessageBoxWindow(video.parent, "Over the video", "Box", MB_OK), IDOK);
        video.mm.Run(200);
        check("after a message box over it went");
        // Another window realises a palette of its own in the foreground; the library realises
        // the video's again.
        HWND other = VideoMachine::Popup(0, 0, 20, 20);
        HDC otherDc = GetDC(other);
        HPALETTE otherColours = OtherColours(120);
        HPALETTE previous = SelectPalette(otherDc, otherColours, FALSE);
        RealizePalette(otherDc);
        SelectPalette(otherDc, previous, FALSE);
        ReleaseDC(other, otherDc);
        video.mm.Run(200);
        check("after another palette was realised");
        if (c.palettised) video.RealiseVideoPalette();
        video.mm.Run(200);
        check("after the video's palette was realised again");
        DeleteObject(otherColours);
    }
}

TEST(MciVideo, PauseHoldsTheFrameAndThePositionAndResumeGoesOn) {
    VideoMachine video(DisplayMode::TrueColor, "raw8.avi");
    ASSERT_EQ(video.OpenWindowed(), 0u);
    ASSERT_EQ(video.Play(MCI_MCIAVI_PLAY_WINDOW), 0u);
    video.mm.Run(433);
    ASSERT_EQ(video.Send(MCI_PAUSE), 0u);
    EXPECT_EQ(video.Status(MCI_STATUS_MODE), MCI_MODE_PAUSE);
    DWORD position = video.Status(MCI_STATUS_POSITION);
    EXPECT_EQ(position, 6u);  // frames: 433 ms at 15 a second
    video.mm.Run(1000);
    EXPECT_EQ(video.Status(MCI_STATUS_POSITION), position);
    EXPECT_EQ(video.FramePixel(150, 100), COLOURS[1]);
    EXPECT_EQ(video.FramePixel(40, 60), SQUARE);
    EXPECT_TRUE(video.mm.Notifications().empty());
    ASSERT_EQ(video.Send(MCI_RESUME, 0), 0u);
    video.mm.Run(300);
    EXPECT_EQ(video.FramePixel(150, 100), COLOURS[2]) << "733 ms into the video";
    video.mm.Run(2000 - 733);
    EXPECT_TRUE(video.mm.Notifications().empty());
    video.mm.Run(1);
    ASSERT_EQ(video.mm.Notifications().size(), 1u);
    EXPECT_EQ(video.mm.Notifications()[0].status, MCI_NOTIFY_SUCCESSFUL);
}

TEST(MciVideo, TheSoundTrackPlaysUnlessTheAudioIsOff) {
    VideoMachine video(DisplayMode::TrueColor, "raw8.avi");
    ASSERT_EQ(video.OpenWindowed(), 0u);
    ASSERT_EQ(video.Play(MCI_MCIAVI_PLAY_WINDOW), 0u);
    ASSERT_EQ(video.mm.Sink().Streams().size(), 1u);
    const auto& stream = video.mm.Sink().Streams()[0];
    EXPECT_EQ(stream.format.bitsPerSample, 8u);
    EXPECT_EQ(stream.format.channels, 1u);
    EXPECT_EQ(stream.format.samplesPerSec, 11025u);
    EXPECT_EQ(stream.bytes, 22050u) << "two seconds of the file's own samples";
    ASSERT_EQ(video.Send(MCI_STOP), 0u);

    MCI_SET_PARMS set{};
    set.dwAudio = MCI_SET_AUDIO_ALL;
    ASSERT_EQ(mciSendCommand(video.device, MCI_SET, MCI_SET_AUDIO | MCI_SET_OFF, Parms(set)), 0u);
    MCI_SEEK_PARMS seek{};
    ASSERT_EQ(mciSendCommand(video.device, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, Parms(seek)), 0u);
    ASSERT_EQ(video.Play(MCI_MCIAVI_PLAY_WINDOW), 0u);
    video.mm.Run(400);
    EXPECT_EQ(video.mm.Sink().PlayingCount(), 0u) << "silent";
    EXPECT_EQ(video.mm.Sink().Streams().size(), 1u);
    EXPECT_EQ(video.FramePixel(150, 100), COLOURS[1]) << "while the frames run";
    // Sound back on goes on from where the video is.
    ASSERT_EQ(mciSendCommand(video.device, MCI_SET, MCI_SET_AUDIO | MCI_SET_ON, Parms(set)), 0u);
    ASSERT_EQ(video.mm.Sink().Streams().size(), 2u);
    EXPECT_EQ(video.mm.Sink().Streams()[1].offset, 4410u);  // 400 ms of 11025 a second
}

TEST(MciVideo, AStereoSixteenBitTrackPlaysAsItIs) {
    VideoMachine video(DisplayMode::Palette256, "cram8.avi");
    ASSERT_EQ(video.OpenWindowed(), 0u);
    ASSERT_EQ(video.Play(MCI_MCIAVI_PLAY_WINDOW), 0u);
    ASSERT_EQ(video.mm.Sink().Streams().size(), 1u);
    EXPECT_EQ(video.mm.Sink().Streams()[0].format.bitsPerSample, 16u);
    EXPECT_EQ(video.mm.Sink().Streams()[0].format.channels, 2u);
    EXPECT_EQ(video.mm.Sink().Streams()[0].bytes, 2u * 22050u * 4u) << "two seconds of 16-bit stereo";
}

TEST(MciVideo, ATrueColourVideoHasNoPalette) {
    VideoMachine video(DisplayMode::Palette256, "rgb24.avi");
    ASSERT_EQ(video.OpenWindowed(), 0u);
    EXPECT_EQ(video.Status(MCI_ANIM_STATUS_HPAL), 0u);
}

TEST(MciVideo, AnMpegFilePlaysThroughTheMpegDriver) {
    VideoMachine video(DisplayMode::TrueColor, "mpeg1.mpg", true);
    ASSERT_EQ(video.OpenWindowed(), 0u);
    EXPECT_EQ(video.Status(MCI_STATUS_LENGTH), 2000u);
    ASSERT_EQ(video.Play(MCI_MCIAVI_PLAY_WINDOW), 0u);
    ASSERT_EQ(video.mm.Sink().Streams().size(), 1u);
    video.mm.Run(450);
    EXPECT_PRED3(Near, video.FramePixel(150, 100), COLOURS[1], 40);
    video.mm.Run(1550);
    ASSERT_EQ(video.mm.Notifications().size(), 1u);
    EXPECT_EQ(video.mm.Notifications()[0].status, MCI_NOTIFY_SUCCESSFUL);
}

// A playable file cut at every length is refused, with its reason: its RIFF and list sizes run
// past what is left, and nothing reads outside the bytes that are there.
TEST(MciVideo, EveryTruncationOfAFileIsRefusedWithAReason) {
    MmMachine mm{MmSettings{REAL_CARD, true, false}};
    const std::string whole = PlayableAviFile({16, 8, 4, 66667});
    for (std::size_t length = 0; length < whole.size(); ++length) {
        mm.Write("VID\\CUT.AVI", whole.substr(0, length));
        std::size_t errors = mm.Events("error").size();
        MCI_OPEN_PARMS open{};
        open.lpstrDeviceType = "AVIVIDEO";
        open.lpstrElementName = "C:\\VID\\CUT.AVI";
        EXPECT_NE(mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, Parms(open)), 0u) << length;
        EXPECT_GT(mm.Events("error").size(), errors) << "length " << length << " was refused without a reason";
    }
}

// Frames whose data is damaged still play to the end, on time, and close cleanly.
TEST(MciVideo, DamagedFrameDataPlaysToItsEndAndCloses) {
    std::string file = ReadVideo("rle8.avi");
    int frame = 0;
    for (std::size_t at = file.find("00dc", file.find("movi")); at != std::string::npos; at = file.find("00dc", at + 8)) {
        std::size_t size = static_cast<std::uint8_t>(file[at + 4]) | static_cast<std::uint8_t>(file[at + 5]) << 8;
        if (frame++ % 3 == 2) file.replace(at + 8, size, std::string(size, '\x7F'));
    }
    MmMachine mm{MmSettings{REAL_CARD, true, false}};
    mm.Write("VID\\DAMAGED.AVI", file);
    MCI_OPEN_PARMS open{};
    open.lpstrDeviceType = "AVIVIDEO";
    open.lpstrElementName = "C:\\VID\\DAMAGED.AVI";
    ASSERT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, Parms(open)), 0u);
    std::uint64_t start = mm.Now();
    MCI_PLAY_PARMS play{};
    EXPECT_EQ(mciSendCommand(open.wDeviceID, MCI_PLAY, MCI_WAIT | MCI_MCIAVI_PLAY_FULLSCREEN, Parms(play)), 0u);
    EXPECT_EQ(mm.Now() - start, 2001u);
    MCI_GENERIC_PARMS close{};
    EXPECT_EQ(mciSendCommand(open.wDeviceID, MCI_CLOSE, MCI_WAIT, Parms(close)), 0u);
}

TEST(MciVideo, DamagedOrUnplayableFilesAreRefusedWithTheirReason) {
    const std::string good = ReadVideo("rle8.avi");
    // The file with `bytes` written `after` bytes past the first `find` that follows `from`.
    auto patched = [&good](const std::string& find, std::size_t after, const std::string& bytes,
                           const std::string& from = "RIFF") {
        std::string file = good;
        std::size_t at = file.find(find, file.find(from));
        if (at == std::string::npos) return std::string();
        file.replace(at + after, bytes.size(), bytes);
        return file;
    };
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"an Indeo video", patched("strf", 24, "IV32")},
        {"zero width in the main header", patched("avih", 40, U32(0))},
        {"a width the frames do not have", patched("avih", 40, U32(200))},
        {"an absurd frame rate", patched("avih", 8, U32(1))},
        {"a stream header list running past the file", patched("LIST", 4, U32(0x7FFFFFF0))},
        {"not a RIFF file", patched("RIFF", 0, "RIFX")},
        {"a compressed sound", patched("strf", 8, U16(0x55), "auds")},  // MPEG layer 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.file.empty());
        MmMachine mm{MmSettings{REAL_CARD, true, false}};
        mm.Write("VID\\BAD.AVI", c.file);
        MCI_OPEN_PARMS open{};
        open.lpstrDeviceType = "AVIVIDEO";
        open.lpstrElementName = "C:\\VID\\BAD.AVI";
        MCIERROR error = mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, Parms(open));
        EXPECT_EQ(error, MCIERR_INVALID_FILE);
        ASSERT_FALSE(mm.Events("error").empty());
        EXPECT_NE(mm.LastEvent("error").find("BAD.AVI is refused"), std::string::npos) << mm.LastEvent("error");
    }
}

// What the AVI fuzzer once found: each file played to its end and closed, or refused with a reason.
TEST(MciVideo, KeptFuzzInputsPlayOrAreRefusedWithAReason) {
    for (const auto& file : FuzzInputs("avi")) {
        SCOPED_TRACE(file.filename().string());
        MmMachine mm{MmSettings{REAL_CARD, true, false}};
        mm.Write("IN.AVI", FileBytes(file));
        MCI_OPEN_PARMS open{};
        open.lpstrDeviceType = "AVIVIDEO";
        open.lpstrElementName = "C:\\IN.AVI";
        if (mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, Parms(open)) != 0) {
            EXPECT_FALSE(mm.Events("error").empty());
            continue;
        }
        MCI_PLAY_PARMS play{};
        mciSendCommand(open.wDeviceID, MCI_PLAY, MCI_WAIT | MCI_MCIAVI_PLAY_FULLSCREEN, Parms(play));
        MCI_GENERIC_PARMS close{};
        EXPECT_EQ(mciSendCommand(open.wDeviceID, MCI_CLOSE, MCI_WAIT, Parms(close)), 0u);
    }
}

}  // namespace
