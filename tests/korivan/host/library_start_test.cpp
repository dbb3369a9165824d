// library_start_test.cpp: the library as Viewer loads it: its DLL messages, the one instance it
// attaches (a second is refused with a box and a quit request, the first keeps its panels), the
// main window it takes over (640 x 480, centred, the opening picture for four seconds) and
// detaching when Viewer's main window goes.
#include <gtest/gtest.h>

#include "korivan/host/library_palette.h"
#include "korivan/host/main_window.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel_modules.h"
#include "platform/api/viewer_api.h"
#include "platform/gdi/screen_access.h"
#include "tests/korivan/library_fixture.h"

namespace korivantest {
namespace {

using LibraryStartTest = LibraryFixture;

LDLLHANDLERPROC Handler() {
    return reinterpret_cast<LDLLHANDLERPROC>(GetProcAddress(GetModuleHandle("KORIVAN"), "LDLLHANDLER"));
}

TEST_F(LibraryStartTest, AnswersViewersMessages) {
    LDLLHANDLERPROC handler = Handler();
    ASSERT_NE(handler, nullptr);
    static const struct {
        const char* name;
        UINT message;
        LONG answer;
    } cases[] = {
        {"message 0", 0, 0},          {"DW_WHATMSG", DW_WHATMSG, DC_INITTERM}, {"message 2", 2, 0},
        {"message 3", 3, 0},          {"DW_TERM", DW_TERM, 1},                 {"message 6", 6, 0},
        {"message 0xFFFF", 0xFFFF, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(handler(row.message, 0, 0), row.answer);
    }
    // DW_TERM changed nothing: the instance is still attached.
    EXPECT_EQ(FindInstanceSlot(ViewerInstanceHandle()), 0);
}

TEST_F(LibraryStartTest, EveryRoutineIsExportedUnderBothNamesAndRegistered) {
    EXPECT_TRUE(LogLines("\"ev\":\"error\"").empty()) << "the title registered every routine";
    HMODULE module = GetModuleHandle("KORIVAN");
    std::size_t count = 0;
    const korivan::LibraryRoutine* routines = korivan::LibraryRoutines(count);
    ASSERT_GE(count, 9u) << "the nine panel operations at least";
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(routines[i].name);
        EXPECT_EQ(GetProcAddress(module, routines[i].name), routines[i].proc);
        EXPECT_EQ(GetProcAddress(module, routines[i].alias), routines[i].aliasProc);
    }
    for (const char* procedure : {"PanelDlg", "DialogTimerProc", "SuperViewerProc", "SuperSecondaryProc",
                                  "ODBUTTONPROC", "EnumChildProc", "EnumHotSpotsProc", "LDLLHANDLER", "WEP"}) {
        SCOPED_TRACE(procedure);
        EXPECT_NE(GetProcAddress(module, procedure), nullptr);
    }
}

TEST_F(LibraryStartTest, InitialisingAgainAttachesOnce) {
    ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);
    HWND panel = Panel(7);
    WNDPROC subclass = InstanceSlot().mainOldProc;
    EXPECT_EQ(Library().attachedCount, 1);

    EXPECT_EQ(Handler()(DW_INIT, ViewerInstanceHandle(), 0), 1);
    EXPECT_EQ(Library().attachedCount, 1);
    EXPECT_EQ(Panel(7), panel) << "the panel table is kept";
    EXPECT_EQ(InstanceSlot().mainOldProc, subclass) << "not subclassed twice";
}

TEST_F(LibraryStartTest, SecondInstanceIsRefusedAndTheFirstKeepsItsPanels) {
    ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);
    HWND panel = Panel(7);
    std::size_t mark = LogSize();

    viewer::ViewerInstance* second = StartSecondInstance();

    std::vector<std::string> boxes = LogLinesSince(mark, "\"ev\":\"msgbox\"");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("\"text\":\"1 instance of Vellum & Quill StarVALE Demo is already running.\""),
              std::string::npos)
        << boxes[0];
    EXPECT_NE(boxes[0].find("\"caption\":\"Vellum & Quill StarVALE Demo\""), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("\"style\":" + std::to_string(MB_SYSTEMMODAL | MB_ICONHAND)), std::string::npos);
    EXPECT_EQ(LogLinesSince(mark, "\"ev\":\"quit\"").size(), 1u);
    EXPECT_TRUE(second == nullptr || !second->IsRunning());
    EXPECT_EQ(m_host->RunningCount(), 1u);

    EXPECT_EQ(Library().attachedCount, 1);
    EXPECT_EQ(FindInstanceSlot(ViewerInstanceHandle()), 0);
    EXPECT_EQ(Panel(7), panel);
    EXPECT_TRUE(IsWindow(panel));
}

TEST_F(LibraryStartTest, MainWindowIs640By480CentredWithMaximizeGrayed) {
    RECT rect = WindowRect(Main());
    EXPECT_EQ(rect.right - rect.left, 640);
    EXPECT_EQ(rect.bottom - rect.top, 480);
    EXPECT_EQ(rect.left, (GetSystemMetrics(SM_CXSCREEN) - 640) / 2);
    EXPECT_EQ(rect.top, (GetSystemMetrics(SM_CYSCREEN) - 480) / 2);
    DWORD style = static_cast<DWORD>(GetWindowLong(Main(), GWL_STYLE));
    EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0u);
    // The thin border and the caption, now that the sizing frame is gone: the design's 638 x 459.
    RECT client{};
    GetClientRect(Main(), &client);
    EXPECT_TRUE(SameRect(client, RECT{0, 0, 638, 459}));
    POINT origin{0, 0};
    ClientToScreen(Main(), &origin);
    EXPECT_EQ(origin.x - rect.left, 1);
    EXPECT_EQ(origin.y - rect.top, 20);
    ASSERT_EQ(Macro("CP(hwndContext, 9, 0, 426, 1)"), 1);
    RECT bar = WindowRect(Panel(9));
    EXPECT_EQ(bar.left, origin.x) << "a panel at (0, 0) of the client area starts at its corner";
    EXPECT_LE(bar.bottom, rect.bottom) << "the navigation bar ends inside the window";

    HMENU menu = GetSystemMenu(Main(), FALSE);
    ASSERT_NE(menu, 0);
    SendMessage(Main(), WM_INITMENUPOPUP, menu, MAKELPARAM(0, 1));
    EXPECT_NE(GetMenuState(menu, 4, MF_BYPOSITION) & MF_GRAYED, 0u) << "Maximize";
    EXPECT_EQ(GetMenuItemID(menu, 4), SC_MAXIMIZE);
}

TEST_F(LibraryStartTest, OpeningPictureWaitsFourSecondsOfTheClock) {
    // The wait ran on the platform's clock: whole seconds moved on by four from where it began.
    EXPECT_GE(GetTickCount(), 3000u);
    EXPECT_LT(GetTickCount(), 5000u);
}

TEST_F(LibraryStartTest, DetachingWithOpenPanelsRemovesThemAndRestoresTheWindow) {
    ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);
    ASSERT_EQ(Macro("CP(hwndContext, 4, 0, 0, 1)"), 1);
    HWND seven = Panel(7);
    HWND four = Panel(4);
    m_viewer->Close();
    EXPECT_FALSE(IsWindow(seven));
    EXPECT_FALSE(IsWindow(four));
    EXPECT_EQ(InstanceSlot().viewerInstance, 0);
    EXPECT_EQ(Library().attachedCount, 0);
    EXPECT_EQ(Library().libraryPalette, 0) << "the last instance took the palette with it";
    EXPECT_EQ(Library().paletteInUse, 0);
    EXPECT_EQ(DetachInstance(ViewerInstanceHandle()), 0);
    EXPECT_EQ(Library().attachedCount, 0) << "a stray detach does not count";
}

TEST_F(LibraryStartTest, AttachSetsTheConfigurationWithSoundOnAMachineWithAWaveDevice) {
    EXPECT_EQ(InstanceSlot().mciConfigFlags, 0x001A);
    EXPECT_EQ(InstanceSlot().mainMoveAllowed, 1);
}

class SilentMachineTest : public LibraryFixture {
protected:
    void SetUp() override {
        MachineSettings settings;
        settings.waveDevices = {};
        Boot(settings);
    }
};

TEST_F(SilentMachineTest, AttachClearsTheSoundBitWithoutAnyWaveDevice) {
    EXPECT_EQ(InstanceSlot().mciConfigFlags, 0x0012);
}

}  // namespace
}  // namespace korivantest
