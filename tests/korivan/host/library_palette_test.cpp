// library_palette_test.cpp: the title's palette and what the display shows: the palette built
// from the library's resource on a palette display (and never on others), realisation answering
// WM_QUERYNEWPALETTE in Viewer's window and in panels, and the opening picture on the screen.
#include <gtest/gtest.h>

#include <cstring>

#include <vector>

#include "korivan/host/library_palette.h"
#include "korivan/host/low_memory_warning.h"
#include "korivan/host/main_window.h"
#include "korivan/host/pending_clicks.h"
#include "platform/api/kernel_modules.h"
#include "platform/api/kernel_resources.h"
#include "platform/gdi/screen_access.h"
#include "tests/korivan/library_fixture.h"

namespace korivantest {
namespace {

using LibraryPaletteTest = LibraryFixture;

// A palette of 236 colours that the title's palette does not hold.
HPALETTE ForeignPalette() {
    std::vector<BYTE> block(sizeof(LOGPALETTE) + 236 * sizeof(PALETTEENTRY));
    auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = 236;
    for (int i = 0; i < 236; ++i)
        logical->palPalEntry[i] = PALETTEENTRY{static_cast<BYTE>(i + 10), 3, static_cast<BYTE>(245 - i), 0};
    return CreatePalette(logical);
}

TEST_F(LibraryPaletteTest, ThePaletteComesFromTheLibrarysResource) {
    ASSERT_NE(Library().libraryPalette, 0);
    EXPECT_EQ(Library().paletteInUse, 1);
    PALETTEENTRY last[8]{};
    ASSERT_EQ(GetPaletteEntries(Library().libraryPalette, 248, 8, last), 8u);
    static const BYTE expected[8][3] = {{0, 0, 0},     {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                        {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(last[i].peRed, expected[i][0]);
        EXPECT_EQ(last[i].peGreen, expected[i][1]);
        EXPECT_EQ(last[i].peBlue, expected[i][2]);
    }
    EXPECT_EQ(CurrentPalette(ViewerInstanceHandle()), Library().libraryPalette);
}

TEST_F(LibraryPaletteTest, QueryNewPaletteRealisesTheInstancesPalette) {
    ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);
    Macro("SP(hwndContext, 7, 0, \"\")");
    HWND panel = Panel(7);
    Wait(100);  // everything painted, nothing left invalid
    HPALETTE foreign = ForeignPalette();
    InstanceSlot().picturePalette = foreign;
    EXPECT_EQ(CurrentPalette(ViewerInstanceHandle()), foreign);

    EXPECT_EQ(SendMessage(Main(), WM_QUERYNEWPALETTE, 0, 0), 236);
    RECT update{};
    EXPECT_TRUE(GetUpdateRect(Main(), &update, FALSE)) << "the window repaints in the new colours";
    EXPECT_TRUE(GetUpdateRect(panel, &update, FALSE)) << "and so does every panel";
    EXPECT_EQ(SendMessage(Main(), WM_QUERYNEWPALETTE, 0, 0), 0) << "already realised";
    EXPECT_EQ(SendMessage(Main(), WM_PALETTECHANGED, Main(), 0), 1) << "its own change";

    // While a video plays no palette is realised anywhere.
    InstanceSlot().picturePalette = NO_PALETTE_TO_REALISE;
    EXPECT_EQ(SendMessage(Main(), WM_QUERYNEWPALETTE, 0, 0), 0);
    EXPECT_EQ(SendMessage(panel, WM_QUERYNEWPALETTE, 0, 0), 0);

    // Back to the title's palette: the panel realises it and recolours the slots.
    InstanceSlot().picturePalette = 0;
    EXPECT_GT(SendMessage(panel, WM_QUERYNEWPALETTE, 0, 0), 0);
    EXPECT_EQ(SendMessage(panel, WM_PALETTECHANGED, panel, 0), 0) << "its own change";
    DeleteObject(foreign);
}

TEST_F(LibraryPaletteTest, FlushingDropsAtMostAHundredQueuedClicks) {
    for (int i = 0; i < 150; ++i) PostMessage(Main(), i % 2 == 0 ? WM_LBUTTONDOWN : WM_LBUTTONUP, 0, 0);
    PostMessage(Main(), WM_RBUTTONDOWN, 0, 0);
    FlushPendingClicks();
    int left = 0;
    int right = 0;
    MSG message{};
    while (PeekMessage(&message, 0, WM_LBUTTONDOWN, WM_RBUTTONDOWN, PM_REMOVE)) {
        left += message.message != WM_RBUTTONDOWN ? 1 : 0;
        right += message.message == WM_RBUTTONDOWN ? 1 : 0;
    }
    EXPECT_EQ(left, 50);
    EXPECT_EQ(right, 1) << "other messages stay";
}

TEST_F(LibraryPaletteTest, TheLowMemoryWarningShowsOnce) {
    std::size_t mark = LogSize();
    WarnLowMemory();
    WarnLowMemory();
    std::vector<std::string> boxes = LogLinesSince(mark, "\"ev\":\"msgbox\"");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("LOW MEMORY WARNING. You are advised to close other applications\\n"
                            "and/or take other measures to free additional memory.\\n"
                            "This message will be displayed only once."),
              std::string::npos)
        << boxes[0];
}

class TrueColourDisplayTest : public LibraryFixture {
protected:
    void SetUp() override {
        MachineSettings settings;
        settings.display = platform::DisplayMode::TrueColor;
        Boot(settings);
    }
};

TEST_F(TrueColourDisplayTest, NoPaletteIsBuiltOrRealised) {
    EXPECT_EQ(Library().libraryPalette, 0);
    EXPECT_EQ(Library().paletteInUse, 0);
    ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);
    HPALETTE foreign = ForeignPalette();
    InstanceSlot().picturePalette = foreign;
    EXPECT_EQ(CurrentPalette(ViewerInstanceHandle()), foreign) << "asked, it names the picture's palette";
    EXPECT_EQ(SendMessage(Main(), WM_QUERYNEWPALETTE, 0, 0), 0) << "but nothing is realised";
    EXPECT_EQ(SendMessage(Panel(7), WM_QUERYNEWPALETTE, 0, 0), 0);
    InstanceSlot().picturePalette = 0;
    DeleteObject(foreign);
}

// The opening picture 331 fills Viewer's client area, centred, as its resource has it. (Viewer's
// main window clips its topic window, which covers the client area; it is hidden here, so
// that what the library draws into the main window can be seen.)
TEST_F(TrueColourDisplayTest, TheOpeningPictureIsOnTheScreen) {
    ShowWindow(Topic(), SW_HIDE);
    DWORD before = GetTickCount();
    ShowOpeningPicture(Main());
    EXPECT_GE(GetTickCount() - before, 3000u) << "four whole seconds of the clock";
    HMODULE module = GetModuleHandle("KORIVAN");
    HRSRC found = FindResource(module, MAKEINTRESOURCE(331), "DATA");
    ASSERT_NE(found, 0);
    HGLOBAL loaded = LoadResource(module, found);
    const auto* bytes = static_cast<const BYTE*>(LockResource(loaded));
    ASSERT_NE(bytes, nullptr);
    DWORD bitsOffset = bytes[10] | bytes[11] << 8 | bytes[12] << 16 | static_cast<DWORD>(bytes[13]) << 24;
    BITMAPINFOHEADER header{};
    std::memcpy(&header, bytes + 14, sizeof header);  // at byte 14: not aligned for reading in place
    ASSERT_EQ(header.biWidth, 640);
    ASSERT_EQ(header.biHeight, 480);
    ASSERT_EQ(header.biBitCount, 8);

    RECT client{};
    GetClientRect(Main(), &client);
    POINT origin{0, 0};
    ClientToScreen(Main(), &origin);
    int x0 = (client.right - 640) >> 1;
    int y0 = (client.bottom - 480) >> 1;
    static const POINT samples[] = {{5, 5}, {100, 50}, {319, 229}, {500, 400}, {630, 450}};
    int matching = 0;
    for (POINT at : samples) {
        int px = at.x - x0;
        int py = at.y - y0;
        BYTE index = bytes[bitsOffset + (479 - py) * 640 + px];
        RGBQUAD colour{};
        std::memcpy(&colour, bytes + 14 + sizeof header + index * sizeof colour, sizeof colour);
        COLORREF shown = platform::gdi::ScreenPixelRgb(origin.x + at.x, origin.y + at.y);
        matching += shown == RGB(colour.rgbRed, colour.rgbGreen, colour.rgbBlue) ? 1 : 0;
    }
    EXPECT_EQ(matching, 5);
    UnlockResource(loaded);
    FreeResource(loaded);
}

}  // namespace
}  // namespace korivantest
