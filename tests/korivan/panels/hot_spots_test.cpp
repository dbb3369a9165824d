// hot_spots_test.cpp: a panel's STATIC areas as hot spots: registered from the template, hit
// with the lower number winning and the right and bottom edges outside, their cursors shown
// under the mouse and counted as bindings change, clicks that run macros and sounds and frame
// Viewer's main window the first time, empty hot spots, and texts too long for the record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korivan/host/library_state.h"
#include "korivan/panels/cursor_cache.h"
#include "korivan/panels/hot_spots.h"
#include "platform/user/input_injection.h"
#include "tests/korivan/event_fields.h"
#include "tests/korivan/library_fixture.h"

namespace korivantest {
namespace {

class HotSpotsTest : public LibraryFixture {
protected:
    void SetUp() override {}

    void BootWith(std::vector<std::string> devices = {"Sound Blaster Wave"}) {
        MachineSettings settings;
        settings.waveDevices = std::move(devices);
        Boot(settings);
    }
    void OpenPanel(INT number, int x = 0, int y = 0) {
        ASSERT_EQ(Macro("CP(hwndContext, " + std::to_string(number) + ", " + std::to_string(x) + ", " +
                        std::to_string(y) + ", 1)"),
                  1);
        Macro("SP(hwndContext, " + std::to_string(number) + ", 0, \"\")");
        Wait(100);
    }
    HotSpotRecord HotSpot(INT panel, INT i) const { return Record(Panel(panel)).hotSpots[i]; }
    // Lays hot spot i of the panel over another area of its client, as a template could.
    void SetArea(INT panel, INT i, RECT area) {
        PanelRecord* record = LockPanelRecord(Panel(panel));
        ASSERT_NE(record, nullptr);
        record->hotSpots[i].area = area;
        UnlockPanelRecord(Panel(panel));
    }
    POINT OnScreen(INT panel, POINT client) const {
        ClientToScreen(Panel(panel), &client);
        return client;
    }
    void ClickAt(INT panel, POINT client) {
        POINT at = OnScreen(panel, client);
        ASSERT_TRUE(platform::user::InjectClick(at.x, at.y));
        Wait(100);
    }
    HCURSOR CursorAt(INT panel, POINT client) {
        POINT at = OnScreen(panel, client);
        platform::user::InjectMouseMove(at.x, at.y);
        Wait(20);
        return GetCursor();
    }
    INT CursorUses(INT id) const { return Library().cursorCache[id - 400].refCount; }
    std::vector<std::string> LibraryMacros(std::size_t mark) const {
        std::vector<std::string> texts;
        for (const std::string& line : LogLinesSince(mark, "\"ev\":\"macro\"")) {
            if (EventString(line, "from") == "library") texts.push_back(EventString(line, "text").value_or(""));
        }
        return texts;
    }
};

TEST_F(HotSpotsTest, EveryStaticOfTheTemplateIsAHotSpotInChildOrder) {
    BootWith();
    OpenPanel(1);
    PanelRecord record = Record(Panel(1));
    ASSERT_EQ(record.hotSpotCount, 4);
    for (INT i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        RECT control = WindowRect(GetDlgItem(Panel(1), 296 + i));
        POINT topLeft{control.left, control.top};
        ScreenToClient(Panel(1), &topLeft);
        EXPECT_EQ(record.hotSpots[i].area.left, topLeft.x);
        EXPECT_EQ(record.hotSpots[i].area.top, topLeft.y);
        EXPECT_EQ(record.hotSpots[i].area.right - record.hotSpots[i].area.left, control.right - control.left);
        EXPECT_EQ(record.hotSpots[i].cursorIndex, -1) << "no cursor of its own until bound";
    }
    OpenPanel(7, 400, 300);
    EXPECT_EQ(Record(Panel(7)).hotSpotCount, 0) << "a panel of buttons only";
}

TEST_F(HotSpotsTest, TheLowerNumberWinsAndRightAndBottomEdgesAreOutside) {
    BootWith();
    OpenPanel(1);
    SetArea(1, 0, RECT{10, 10, 50, 50});
    SetArea(1, 1, RECT{30, 30, 80, 80});
    static const struct {
        const char* name;
        POINT point;
        INT expect;
    } cases[] = {
        {"top-left corner is inside", {10, 10}, 0}, {"overlap", {40, 40}, 0},
        {"right edge of 0", {50, 40}, 1},           {"bottom edge of 0", {40, 50}, 1},
        {"last pixel of 1", {79, 79}, 1},           {"right edge of 1", {80, 79}, -1},
        {"bottom edge of 1", {79, 80}, -1},          {"before both", {9, 10}, -1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(HitTestHotSpots(Panel(1), row.point), row.expect);
    }

    Macro("SHC(hwndContext, 1, 0, \"SFWC(hwndContext, `zero', `')\", 0, 0)");
    Macro("SHC(hwndContext, 1, 1, \"SFWC(hwndContext, `one', `')\", 0, 2)");
    EXPECT_EQ(CursorAt(1, POINT{40, 40}), CachedCursor(400)) << "the cursor of hot spot 0 over the overlap";
    EXPECT_EQ(CursorAt(1, POINT{60, 60}), CachedCursor(402));
    ClickAt(1, POINT{40, 40});
    EXPECT_EQ(Macro("IF(hwndContext, \"zero\")"), 1);
    EXPECT_EQ(Macro("IF(hwndContext, \"one\")"), 0) << "only the lower number's macro ran";
}

TEST_F(HotSpotsTest, CursorReferencesMoveWithRebinding) {
    BootWith();
    OpenPanel(1);
    Macro("SHC(hwndContext, 1, 0, \"JumpId(`', `a')\", 0, 1)");
    Macro("SHC(hwndContext, 1, 1, \"JumpId(`', `b')\", 0, 1)");
    EXPECT_EQ(CursorUses(401), 2);
    Macro("SHC(hwndContext, 1, 0, \"JumpId(`', `a')\", 0, 2)");
    EXPECT_EQ(CursorUses(401), 1);
    EXPECT_EQ(CursorUses(402), 1);
    Macro("SHC(hwndContext, 1, 1, \"JumpId(`', `b')\", 0, 7)");
    EXPECT_EQ(CachedCursor(401), 0) << "the last user gave 401 back: destroyed";
    EXPECT_EQ(HotSpot(1, 1).cursorIndex, 7) << "an index outside 0..2 is stored, with no cursor";
    EXPECT_EQ(CursorAt(1, POINT{HotSpot(1, 1).area.left, HotSpot(1, 1).area.top}), LoadCursor(0, IDC_ARROW))
        << "no cursor of its own: the default one shows";
    Macro("RP(hwndContext, 1)");
    EXPECT_EQ(CachedCursor(402), 0) << "the removed panel gave its cursors back";
}

TEST_F(HotSpotsTest, TheFirstMacroClickFramesViewersMainWindowUntilTheNextPanelShows) {
    BootWith();
    OpenPanel(1);
    HWND main = Main();
    Macro("SHC(hwndContext, 1, 0, \"SFWC(hwndContext, `clicked', `')\", 0, 0)");
    RECT area = HotSpot(1, 0).area;
    ASSERT_EQ(InstanceSlot().mainCaptionShown, 0);
    // A Viewer window without a caption (as a title may open it), moved off centre.
    DWORD plain = static_cast<DWORD>(GetWindowLong(main, GWL_STYLE)) & ~WS_CAPTION;
    SetWindowLong(main, GWL_STYLE, static_cast<LONG_PTR>(plain));
    SetWindowPos(main, 0, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    std::size_t mark = LogSize();
    ClickAt(1, POINT{static_cast<INT>(area.left + 2), static_cast<INT>(area.top + 2)});
    EXPECT_EQ(LibraryMacros(mark), std::vector<std::string>{"SFWC(hwndContext, `clicked', `')"});
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(main, GWL_STYLE)) & WS_CAPTION, WS_CAPTION);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(main, GWL_STYLE)) & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0u);
    RECT frame = WindowRect(main);
    EXPECT_NEAR((frame.left + frame.right) / 2, 320, 1) << "centred on the screen";
    EXPECT_NEAR((frame.top + frame.bottom) / 2, 240, 1);
    EXPECT_EQ(GetClassWord(main, GCW_HCURSOR), LoadCursor(0, IDC_WAIT));
    EXPECT_EQ(InstanceSlot().mainCaptionShown, 1);

    // Moved away by hand: a second click leaves it where it is.
    SetWindowPos(main, 0, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RECT moved = WindowRect(main);
    ClickAt(1, POINT{static_cast<INT>(area.left + 2), static_cast<INT>(area.top + 2)});
    EXPECT_EQ(WindowRect(main).left, moved.left);
    EXPECT_EQ(WindowRect(main).top, moved.top);

    OpenPanel(7, 400, 300);
    EXPECT_EQ(GetClassWord(main, GCW_HCURSOR), LoadCursor(0, IDC_ARROW)) << "the next panel shown ends the hourglass";
}

TEST_F(HotSpotsTest, ASoundBindingIsReplacedByALaterMacro) {
    BootWith({"Sound Driver for PC-Speaker"});
    m_folder.Write("SND/A.WAV", std::string());
    OpenPanel(1);
    Macro(R"(SHAC(hwndContext, 0, 0, 1, 0, "c:\\snd\\a.wav", "play", "c:\\snd\\a.wav", 1, 0))");
    EXPECT_EQ(HotSpot(1, 0).hasSound, 1);
    EXPECT_STREQ(HotSpot(1, 0).sound, "c:\\snd\\a.wav");
    EXPECT_EQ(HotSpot(1, 0).soundFlags, 1);
    EXPECT_EQ(CursorUses(400), 1);
    RECT area = HotSpot(1, 0).area;
    POINT inside{static_cast<INT>(area.left + 2), static_cast<INT>(area.top + 2)};
    std::size_t mark = LogSize();
    ClickAt(1, inside);
    std::vector<std::string> sounds = LogLinesSince(mark, "\"ev\":\"sound\"");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(EventInt(sounds[0], "flags"), 1);
    EXPECT_TRUE(LibraryMacros(mark).empty());

    Macro("SHC(hwndContext, 1, 0, \"SFWC(hwndContext, `macro', `')\", 0, 0)");
    mark = LogSize();
    ClickAt(1, inside);
    EXPECT_TRUE(LogLinesSince(mark, "\"ev\":\"sound\"").empty()) << "the sound binding was cleared";
    EXPECT_EQ(Macro("IF(hwndContext, \"macro\")"), 1);
    EXPECT_EQ(CursorUses(400), 1) << "rebinding to the same cursor keeps one reference";
}

TEST_F(HotSpotsTest, ASoundWithARealDeviceIsTheHotSpotMacroVariant) {
    BootWith();
    m_folder.Write("SND/A.WAV", std::string());
    OpenPanel(1);
    Macro(R"(SHAC(hwndContext, 0, 0, 1, 2, "c:\\snd\\a.wav", "play", "c:\\snd\\b.wav", 1, 5))");
    EXPECT_EQ(HotSpot(1, 2).hasSound, 0);
    EXPECT_STREQ(HotSpot(1, 2).command, "MCICommand( hwndContext, qchPath, `c:\\\\snd\\\\a.wav',`play' )");
    EXPECT_EQ(HotSpot(1, 2).action, 0);
    EXPECT_EQ(HotSpot(1, 2).cursorIndex, 5);
}

TEST_F(HotSpotsTest, WithoutAnyWaveDeviceASoundBindsNothing) {
    BootWith({});
    OpenPanel(1);
    Macro(R"(SHAC(hwndContext, 0, 0, 1, 0, "a.wav", "play", "a.wav", 1, 0))");
    EXPECT_EQ(HotSpot(1, 0).hasSound, 0);
    EXPECT_EQ(HotSpot(1, 0).cursorIndex, -1);
}

TEST_F(HotSpotsTest, EmptyHotSpotsCarryOutTheirActionWithoutMacro) {
    BootWith();
    OpenPanel(1);
    OpenPanel(7, 400, 300);
    Macro("SHC(hwndContext, 1, 0, \"\", 2, 0)");
    RECT area = HotSpot(1, 0).area;
    std::size_t mark = LogSize();
    ClickAt(1, POINT{static_cast<INT>(area.left + 2), static_cast<INT>(area.top + 2)});
    EXPECT_EQ(Panel(7), 0) << "action 2 removed the other panel";
    EXPECT_NE(Panel(1), 0);
    EXPECT_TRUE(LibraryMacros(mark).empty());
    EXPECT_EQ(InstanceSlot().mainCaptionShown, 0) << "an empty hot spot leaves Viewer's window alone";

    Macro("SHC(hwndContext, 1, 0, \"\", 1, 0)");
    ClickAt(1, POINT{static_cast<INT>(area.left + 2), static_cast<INT>(area.top + 2)});
    EXPECT_EQ(Panel(1), 0) << "action 1 removed its own panel";
}

TEST_F(HotSpotsTest, OverAnEmptyHotSpotAPausedShowShowsTheHand) {
    BootWith();
    OpenPanel(1);
    Macro("SHC(hwndContext, 1, 1, \"JumpId(`', `b')\", 0, 1)");  // some hot spot holds the hand
    RECT area = HotSpot(1, 0).area;
    POINT inside{static_cast<INT>(area.left + 2), static_cast<INT>(area.top + 2)};
    EXPECT_EQ(CursorAt(1, inside), LoadCursor(0, IDC_ARROW));
    InstanceSlot().showPaused = 1;
    EXPECT_EQ(CursorAt(1, POINT{static_cast<INT>(inside.x + 1), inside.y}), CachedCursor(401));
}

// The full-screen picture panel is told to close (command 518): it binds its whole-screen hot
// spot 0 to action 1 and clicks it, which drops the picture's own palette on the way out.
TEST_F(HotSpotsTest, AFullScreenPanelClosesThroughItsEmptyHotSpotAndDropsThePicturePalette) {
    BootWith();
    OpenPanel(28);
    ASSERT_NE(Panel(28), 0);
    ASSERT_EQ(Record(Panel(28)).hotSpotCount, 1);
    struct {
        WORD version, count;
        PALETTEENTRY entries[2];
    } logical{0x300, 2, {{1, 2, 3, 0}, {4, 5, 6, 0}}};
    HPALETTE picture = CreatePalette(reinterpret_cast<const LOGPALETTE*>(&logical));
    ASSERT_NE(picture, 0);
    InstanceSlot().picturePalette = picture;
    SendMessage(Panel(28), WM_COMMAND, 518, 28);
    Wait(100);
    EXPECT_EQ(Panel(28), 0);
    EXPECT_EQ(InstanceSlot().picturePalette, 0);
    EXPECT_FALSE(DeleteObject(picture)) << "the picture palette was deleted already";
}

TEST_F(HotSpotsTest, TextsTooLongForTheRecordAreRefused) {
    BootWith();
    OpenPanel(1);
    const std::string command127 = "JumpId(`', `" + std::string(127 - 14, 't') + "')";
    const std::string command128 = "JumpId(`', `" + std::string(128 - 14, 't') + "')";
    KRVSETHOTSPOTCMD(Main(), 1, 0, command127.c_str(), 3, 0);
    EXPECT_EQ(std::string(HotSpot(1, 0).command), command127);
    KRVSETHOTSPOTCMD(Main(), 1, 0, command128.c_str(), 5, 1);
    EXPECT_EQ(std::string(HotSpot(1, 0).command), command127) << "refused: the binding stays as it was";
    EXPECT_EQ(HotSpot(1, 0).action, 3);
    EXPECT_EQ(HotSpot(1, 0).cursorIndex, 0);

    std::string longMedia = std::string(60, '\\') + "a.wav";
    KRVSETHOTSPOTAUDIOCMD(Main(), 0, 0, 1, 1, longMedia.c_str(), "play", "a.wav", 0, 1);
    EXPECT_STREQ(HotSpot(1, 1).command, "");
    EXPECT_EQ(HotSpot(1, 1).cursorIndex, -1);

    for (INT outside : {-1, 4, 8}) KRVSETHOTSPOTCMD(Main(), 1, outside, "Exit()", 1, 0);
    EXPECT_EQ(CursorUses(400), 1) << "out-of-range numbers took no cursor";
}

}  // namespace
}  // namespace korivantest
