// full_screen_picture_test.cpp: DFSB as a title calls it: a BMP or GIF file full screen and
// topmost in its own colours, its sound after it (MCI on a real card, synchronously on the PC
// speaker), a click anywhere closing it and the right button playing the sound again; a picture
// that cannot be shown gives the library's message, black, and the panel closes itself; one panel
// 28 at a time. Also DrawDataBitmap, which draws a "DATA" picture straight from its resource.
#include <gtest/gtest.h>

#include "korivan/shows/data_bitmap.h"
#include "platform/api/mmsystem_wave.h"
#include "platform/gdi/screen_access.h"
#include "platform/user/input_injection.h"
#include "tests/korivan/event_fields.h"
#include "tests/korivan/library_fixture.h"
#include "tests/korivan/shows/picture_files.h"
#include "tests/platform/mmsystem/media_builder.h"

namespace korivantest {
namespace {

// Drives the picture macro through the library and checks both sides of it: the panel and its
// record on one hand, the pixels on the screen and the event log on the other. The fixture writes
// its picture and sound files once, then boots a machine with a chosen list of wave devices, which
// decides whether sound goes through MCI or sndPlaySound. ShowPicture marks the log just before
// the macro runs, and Since reads from that mark, so counts cover the latest call alone. Wait lets
// posted messages, paints and sounds run; checks made before a Wait see the state before those
// messages arrive.
const std::vector<std::string> REAL_CARD = {"Sound Blaster Wave"};
const std::vector<std::string> PC_SPEAKER = {"Sound Driver for PC-Speaker"};
constexpr COLORREF NEBULA_TOP = RGB(200, 60, 90);
constexpr COLORREF NEBULA_BOTTOM = RGB(40, 170, 210);
constexpr UINT STOP_BOX = 0x1010;  // MB_SYSTEMMODAL | MB_ICONSTOP

class FullScreenPictureTest : public LibraryFixture {
protected:
    void SetUp() override {
        // The colours list gives equal bands from the top. Centred on 640 x 480, a picture 100
        // rows high starts at row 190, so screen row 240 is picture row 50 and 50 * 2 / 100 = 1
        // picks the second band. That is why the centre pixel is expected in NEBULA_BOTTOM.
        m_folder.Write("PICS/NEBULA.BMP", show_test::BandedBmp(8, 200, 100, {NEBULA_TOP, NEBULA_BOTTOM}));
        m_folder.Write("PICS/MOON.BMP", show_test::BandedBmp(4, 100, 60, {RGB(230, 230, 200), RGB(20, 20, 60)}));
        m_folder.Write("PICS/COMET.GIF", show_test::OneColourGif(120, 80, false));
        m_folder.Write("PICS/MILKY.GIF", show_test::OneColourGif(120, 80, true));
        m_folder.Write("PICS/BOTH.GIF.BMP", show_test::BandedBmp(8, 200, 100, {NEBULA_TOP, NEBULA_BOTTOM}));
        // The bytes are those of a good BMP, so only the extension can be the reason for refusing
        // this file.
        m_folder.Write("PICS/NEBULA.PCX", show_test::BandedBmp(8, 200, 100, {NEBULA_TOP, NEBULA_BOTTOM}));
        std::string packed = show_test::BandedBmp(8, 200, 100, {NEBULA_TOP, NEBULA_BOTTOM});
        // The file header takes 14 bytes and biCompression lies 16 bytes into the info header,
        // hence offset 30. The field is little-endian, so setting its low byte is enough.
        packed[30] = 1;  // biCompression: BI_RLE8, which the reader refuses
        m_folder.Write("PICS/PACKED.BMP", packed);
        // The 1500 ms length is what the waits below are measured against: 50 ms falls well inside
        // the sound, 2000 ms past its end.
        m_folder.Write("CHIME.WAV", testsupport::WaveFile(1500));
        BootOn(REAL_CARD);
    }
    // Can be called again in the middle of a test: the old host goes first, then the old machine,
    // and only then does Boot run with the new device list. The files in m_folder are not written
    // again here.
    void BootOn(const std::vector<std::string>& devices) {
        m_host.reset();
        m_machine.reset();
        MachineSettings settings;
        settings.waveDevices = devices;
        Boot(settings);
    }
    LONG ShowPicture(const std::string& picture, const std::string& sound) {
        // Taken before the macro runs, so events logged during the call itself are counted too.
        std::size_t mark = LogSize();
        LONG result = Macro("DFSB(hwndContext, \"" + picture + "\", \"" + sound + "\")");
        m_mark = mark;
        return result;
    }
    std::vector<std::string> Since(std::string_view containing) const { return LogLinesSince(m_mark, containing); }
    std::size_t m_mark = 0;
};

TEST_F(FullScreenPictureTest, ShowsBmpAndGifFilesFullScreenInTheirOwnColoursThenTheirSound) {
    struct Case {
        // The name as it is written inside the macro text, where a backslash is doubled once more;
        // upper is the plain path the record should hold, in capitals whatever the case of the
        // call.
        const char* name;
        const char* upper;
        COLORREF centre;
    };
    const Case cases[] = {
        {"c:\\\\pics\\\\nebula.bmp", "C:\\PICS\\NEBULA.BMP", NEBULA_BOTTOM},
        {"c:\\\\pics\\\\moon.bmp", "C:\\PICS\\MOON.BMP", RGB(20, 20, 60)},
        {"c:\\\\pics\\\\comet.gif", "C:\\PICS\\COMET.GIF", show_test::OneColourGifColour()},
        {"c:\\\\pics\\\\milky.gif", "C:\\PICS\\MILKY.GIF", show_test::OneColourGifColour()},
        {"c:\\\\pics\\\\both.gif.bmp", "C:\\PICS\\BOTH.GIF.BMP", NEBULA_BOTTOM},  // ".BMP" is tested first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upper);
        // A fresh boot for each picture, since a panel 28 left over from the case before would
        // make the next call answer 1 and show nothing.
        BootOn(REAL_CARD);
        EXPECT_EQ(ShowPicture(c.name, "CHIME.WAV"), 0);
        Wait(50);
        HWND panel = Panel(28);
        ASSERT_NE(panel, 0);
        EXPECT_TRUE(SameRect(WindowRect(panel), RECT{0, 0, 640, 480}));
        EXPECT_NE(GetWindowLong(panel, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
        EXPECT_STREQ(Record(panel).pictureFile, c.upper);
        EXPECT_EQ(platform::gdi::ScreenPixelRgb(320, 240), c.centre);
        EXPECT_EQ(platform::gdi::ScreenPixelRgb(5, 5), RGB(0, 0, 0)) << "black around the picture";
        std::vector<std::string> opens = Since("\"command\":\"MCI_OPEN\"");
        ASSERT_EQ(opens.size(), 1u);
        EXPECT_EQ(EventString(opens[0], "element"), "CHIME.WAV");
        std::vector<std::string> plays = Since("\"command\":\"MCI_PLAY\"");
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(EventInt(plays[0], "callback"), panel) << "the end of the sound reaches the panel";
    }
}

TEST_F(FullScreenPictureTest, AClickAnywhereClosesItAndStopsItsSound) {
    ShowPicture("C:\\\\PICS\\\\NEBULA.BMP", "CHIME.WAV");
    Wait(50);
    ASSERT_NE(Panel(28), 0);
    // The point lies in the black surround: a 200 x 100 picture centred on the screen covers
    // columns 220 to 419 and rows 190 to 289. The sound still has most of its 1500 ms to go, so
    // the stop is a real one.
    ASSERT_TRUE(platform::user::InjectClick(600, 20));
    Wait(50);
    EXPECT_EQ(Panel(28), 0);
    EXPECT_EQ(Since("\"command\":\"MCI_STOP\"").size(), 1u);
    EXPECT_EQ(Since("\"command\":\"MCI_CLOSE\"").size(), 1u);
}

TEST_F(FullScreenPictureTest, TheRightButtonPlaysTheSoundAgain) {
    ShowPicture("C:\\\\PICS\\\\NEBULA.BMP", "CHIME.WAV");
    Wait(2000);  // the sound has ended and the panel has closed its device
    ASSERT_EQ(Since("\"command\":\"MCI_CLOSE\"").size(), 1u);
    ASSERT_TRUE(platform::user::InjectClick(300, 300, platform::user::MouseButton::Right));
    Wait(50);
    EXPECT_NE(Panel(28), 0) << "the right button does not close the picture";
    // The mark is still the one from ShowPicture, so the two opens are the first playing and the
    // repeat.
    EXPECT_EQ(Since("\"command\":\"MCI_OPEN\"").size(), 2u);
    EXPECT_EQ(Since("\"command\":\"MCI_PLAY\"").size(), 2u);

    BootOn(PC_SPEAKER);
    ShowPicture("C:\\\\PICS\\\\NEBULA.BMP", "CHIME.WAV");
    Wait(50);
    ASSERT_TRUE(platform::user::InjectClick(300, 300, platform::user::MouseButton::Right));
    Wait(50);
    EXPECT_EQ(Since("\"ev\":\"sound\"").size(), 2u);
    // Without a wave device the repeat must take the sndPlaySound path as well, leaving no MCI
    // event at all.
    EXPECT_TRUE(Since("\"ev\":\"mci\"").empty());
}

TEST_F(FullScreenPictureTest, OnThePcSpeakerTheSoundPlaysWhileThePaintWaits) {
    BootOn(PC_SPEAKER);
    DWORD before = GetTickCount();
    ShowPicture("C:\\\\PICS\\\\MOON.BMP", "CHIME.WAV");
    HWND panel = Panel(28);
    ASSERT_NE(panel, 0);
    // Paints at once instead of waiting for the message loop, so the time that passes here is that
    // of the paint and the sound played within it.
    UpdateWindow(panel);
    EXPECT_GE(GetTickCount() - before, 1500u) << "sndPlaySound held the paint for the sound's length";
    std::vector<std::string> sounds = Since("\"ev\":\"sound\"");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(EventString(sounds[0], "file"), "CHIME.WAV");
    // SND_NODEFAULT alone means no SND_ASYNC: the call returns when the sound is over, and a sound
    // that cannot be found is not replaced by the default one.
    EXPECT_EQ(EventInt(sounds[0], "flags"), SND_NODEFAULT);
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(320, 240), RGB(20, 20, 60));
}

TEST_F(FullScreenPictureTest, APictureThatCannotBeShownIsBlackThenSaysSoAndThePanelClosesItself) {
    struct Case {
        const char* name;
        const char* shown;
    };
    const Case cases[] = {
        {"C:\\\\PICS\\\\MISSING.BMP", "C:\\PICS\\MISSING.BMP"},
        {"c:\\\\pics\\\\nebula.pcx", "C:\\PICS\\NEBULA.PCX"},  // neither ".BMP" nor ".GIF"
        {"c:\\\\pics\\\\packed.bmp", "C:\\PICS\\PACKED.BMP"},  // refused by the reader
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        BootOn(REAL_CARD);
        ShowPicture(c.name, "CHIME.WAV");
        HWND panel = Panel(28);
        ASSERT_NE(panel, 0);
        // UpdateWindow rather than Wait: a Wait would also deliver the posted click, and the panel
        // would be gone before its black surface and its message could be checked.
        UpdateWindow(panel);
        for (POINT at : {POINT{320, 240}, POINT{2, 2}, POINT{637, 477}})
            EXPECT_EQ(platform::gdi::ScreenPixelRgb(at.x, at.y), RGB(0, 0, 0));
        std::vector<std::string> boxes = Since("\"ev\":\"msgbox\"");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(EventString(boxes[0], "text"),
                  "The bitmap file " + std::string(c.shown) + " could not be loaded and displayed.");
        EXPECT_EQ(EventString(boxes[0], "caption"), "Vellum & Quill StarVALE Demo");
        EXPECT_EQ(EventInt(boxes[0], "style"), STOP_BOX);
        EXPECT_NE(Panel(28), 0) << "the forced click is posted, not sent";
        Wait(50);
        EXPECT_EQ(Panel(28), 0) << "the forced click landed on hot spot 0";
        EXPECT_TRUE(Since("\"command\":\"MCI_OPEN\"").empty()) << "no sound after a picture that was not shown";
    }
}

// However the picture goes, its palette goes with it: later drawings realise the library palette
// again instead of painting in the colours of a picture no longer shown.
TEST_F(FullScreenPictureTest, ThePicturesPaletteGoesWithThePanelHoweverItGoes) {
    for (const char* removal : {"RP(hwndContext, 28)", "SP(hwndContext, 28, 1, \"\")", "click"}) {
        SCOPED_TRACE(removal);
        BootOn(REAL_CARD);
        ShowPicture("C:\\\\PICS\\\\NEBULA.BMP", "");
        Wait(50);
        // The handle is kept because the slot is cleared on removal, and the check below needs the
        // old value.
        HPALETTE picture = InstanceSlot().picturePalette;
        ASSERT_NE(picture, 0);
        // Compared as a string_view so that the text counts, not the pointer.
        if (std::string_view(removal) == "click")
            platform::user::InjectClick(320, 240);
        else
            Macro(removal);
        Wait(200);
        ASSERT_EQ(Panel(28), 0);
        EXPECT_EQ(InstanceSlot().picturePalette, 0);
        // For a live palette GetObject fills a WORD with the number of entries and returns its
        // size, 2; a return of 0 shows that the handle no longer names an object.
        WORD entries = 0;
        EXPECT_EQ(GetObject(picture, sizeof entries, &entries), 0) << "the picture's palette was deleted";
    }
}

TEST_F(FullScreenPictureTest, ASecondCallWhileThePanelIsUpAnswersOneAndChangesNothing) {
    ShowPicture("C:\\\\PICS\\\\NEBULA.BMP", "");
    Wait(50);
    HWND panel = Panel(28);
    ASSERT_NE(panel, 0);
    // This call names a sound although the first did not, so the empty MCI log at the end proves
    // that the refused call started nothing.
    EXPECT_EQ(ShowPicture("C:\\\\PICS\\\\COMET.GIF", "CHIME.WAV"), 1);
    Wait(50);
    EXPECT_EQ(Panel(28), panel);
    EXPECT_STREQ(Record(panel).pictureFile, "C:\\PICS\\NEBULA.BMP");
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(320, 240), NEBULA_BOTTOM);
    EXPECT_TRUE(Since("\"ev\":\"mci\"").empty());
}

TEST_F(FullScreenPictureTest, WithoutASoundNothingPlays) {
    for (const std::vector<std::string>& devices : {REAL_CARD, PC_SPEAKER}) {
        BootOn(devices);
        ShowPicture("C:\\\\PICS\\\\NEBULA.BMP", "");
        Wait(50);
        ASSERT_NE(Panel(28), 0);
        EXPECT_TRUE(Since("\"ev\":\"mci\"").empty());
        EXPECT_TRUE(Since("\"ev\":\"sound\"").empty());
    }
}

// A name cut to the record's 127 characters would name another file: it makes no panel.
TEST_F(FullScreenPictureTest, ANameLongerThanTheRecordHoldsMakesNoPanel) {
    std::string longName = "C:\\\\" + std::string(124, 'A') + ".BMP";  // 128 characters
    // The answer is 0 for a picture shown as well, so it is the missing panel that tells the two
    // apart.
    EXPECT_EQ(ShowPicture(longName, ""), 0);
    EXPECT_EQ(Panel(28), 0);
    // Here the picture is a good one and only the sound name is too long: either name is enough to
    // prevent the panel.
    EXPECT_EQ(ShowPicture("C:\\\\PICS\\\\NEBULA.BMP", "C:\\\\" + std::string(124, 'S') + ".WAV"), 0);
    EXPECT_EQ(Panel(28), 0);
}

TEST_F(FullScreenPictureTest, DrawDataBitmapDrawsAPictureStraightFromTheResource) {
    ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);
    Macro("SP(hwndContext, 7, 0, \"\")");
    Wait(50);
    HWND panel = Panel(7);
    HDC dc = GetDC(panel);
    EXPECT_EQ(DrawDataBitmap(panel, dc, 330, POINT{10, 20}, POINT{0, 0}), 1);
    // The screen is read in screen coordinates while the bitmap is placed in client ones, so the
    // panel's client origin is added to the offset of 10, 20 and to the point within the picture.
    POINT origin{0, 0};
    ClientToScreen(panel, &origin);
    for (POINT at : {POINT{0, 0}, POINT{30, 50}, POINT{67, 94}})
        EXPECT_EQ(platform::gdi::ScreenPixelRgb(origin.x + 10 + at.x, origin.y + 20 + at.y), PicturePixel(330, at.x, at.y));
    EXPECT_EQ(DrawDataBitmap(panel, dc, 303, POINT{0, 0}, POINT{0, 0}), 0) << "picture 303 is not among the pictures";
    // The device context is the valid one from above, so the 0 comes from the window.
    EXPECT_EQ(DrawDataBitmap(Main(), dc, 330, POINT{0, 0}, POINT{0, 0}), 0) << "a window without a panel record";
    ReleaseDC(panel, dc);
}

}  // namespace
}  // namespace korivantest
