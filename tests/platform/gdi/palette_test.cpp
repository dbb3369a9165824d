// palette_test.cpp: the palette manager as titles see it: realisation counts, what a realised DIB
// looks like on the palette device, recolouring by palette changes, palette-relative colours, and
// USER's notification.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "dib_builder.h"
#include "gdi_fixture.h"
#include "platform/gdi/gdi_state.h"

using namespace gdi_test;
using platform::DisplayMode;
using platform::Machine;

namespace {

struct Colour {
    BYTE r, g, b;
};

// A LOGPALETTE block with room for every entry.
std::vector<std::uint8_t> LogPalette(const std::vector<Colour>& colours, WORD version = 0x300) {
    std::vector<std::uint8_t> block(4 + 4 * std::max<std::size_t>(colours.size(), 1), 0);
    auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
    lp->palVersion = version;
    lp->palNumEntries = static_cast<WORD>(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        block[4 + 4 * i] = colours[i].r;
        block[5 + 4 * i] = colours[i].g;
        block[6 + 4 * i] = colours[i].b;
    }
    return block;
}

HPALETTE MakePalette(const std::vector<Colour>& colours) {
    auto block = LogPalette(colours);
    return CreatePalette(reinterpret_cast<const LOGPALETTE*>(block.data()));
}

// n distinct colours that match none of the static colours (green 64 or 200 never occurs there).
std::vector<Colour> Distinct(int n, BYTE green) {
    std::vector<Colour> colours;
    for (int i = 0; i < n; ++i) colours.push_back(Colour{static_cast<BYTE>(i), green, static_cast<BYTE>(255 - i)});
    return colours;
}

// The title's kind of palette: distinct colours, then the eight full-intensity primaries.
std::vector<Colour> TitleLike() {
    auto colours = Distinct(248, 64);
    std::vector<Colour> primaries{{0, 0, 0},     {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                  {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    colours.insert(colours.end(), primaries.begin(), primaries.end());
    return colours;
}

UINT Realise(HDC hdc, HPALETTE palette, BOOL background = FALSE) {
    SelectPalette(hdc, palette, background);
    return RealizePalette(hdc);
}

COLORREF Ref(Colour c) { return RGB(c.r, c.g, c.b); }

}  // namespace

TEST(RealizePalette, AnswersTheEntriesItChanged) {
    Machine machine(Display(DisplayMode::Palette256));
    HDC hdc = OpenScreenDC();
    HPALETTE title = MakePalette(TitleLike());
    HPALETTE other = MakePalette(Distinct(100, 200));
    // The title's first 30 colours, then 20 of its own.
    auto sharing = TitleLike();
    sharing.resize(30);
    for (Colour c : Distinct(20, 150)) sharing.push_back(c);
    HPALETTE overlap = MakePalette(sharing);
    ASSERT_NE(title, 0);
    ASSERT_NE(other, 0);
    ASSERT_NE(overlap, 0);
    const struct {
        const char* name;
        HPALETTE palette;
        BOOL background;
        UINT expect;
    } steps[] = {
        {"first realisation fills the 236 free slots", title, FALSE, 236},
        {"the same palette again changes nothing", title, FALSE, 0},
        {"another palette recolours the slots it takes", other, FALSE, 100},
        {"the first again takes those slots back", title, FALSE, 100},
        {"a background palette finds no free slot left", other, TRUE, 0},
        {"a palette sharing colours recolours only the slots that differ", overlap, FALSE, 20},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(Realise(hdc, step.palette, step.background), step.expect);
        EXPECT_TRUE(platform::gdi::Gdi().CheckInvariants());
    }
    SelectPalette(hdc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
    EXPECT_EQ(RealizePalette(hdc), 0u);  // the default palette holds only the static colours
    EXPECT_TRUE(platform::gdi::CloseWindowDC(hdc));
    EXPECT_TRUE(DeleteObject(title));
    EXPECT_TRUE(DeleteObject(other));
    EXPECT_TRUE(DeleteObject(overlap));
}

TEST(RealizePalette, BackgroundPaletteKeepsTheForegroundSlots) {
    Machine machine(Display(DisplayMode::Palette256));
    HDC hdc = OpenScreenDC();
    HPALETTE small = MakePalette(Distinct(50, 64));
    HPALETTE back = MakePalette(Distinct(30, 200));
    EXPECT_EQ(Realise(hdc, small), 50u);
    EXPECT_EQ(Realise(hdc, back, TRUE), 30u);
    // The foreground palette still has its colours: realising it again changes nothing.
    EXPECT_EQ(Realise(hdc, small), 0u);
    PALETTEENTRY entries[256];
    ASSERT_EQ(GetSystemPaletteEntries(hdc, 0, 256, entries), 256u);
    EXPECT_EQ(entries[10].peRed, 0);
    EXPECT_EQ(entries[10].peGreen, 64);
    EXPECT_EQ(entries[60].peGreen, 200);  // the background palette went to the next free slots
    platform::gdi::CloseWindowDC(hdc);
}

// As a title draws a picture again and again: each drawing makes a new palette of the same
// colours, realises it and deletes the one before. The new palette takes over the slots, and the
// counts still say what changed when something else has recoloured the system palette meanwhile.
TEST(RealizePalette, ANewPaletteOfTheSameColoursTakesOverTheSlots) {
    Machine machine(Display(DisplayMode::Palette256));
    HDC hdc = OpenScreenDC();
    std::vector<Colour> colours = Distinct(50, 64);
    colours.push_back(colours[3]);         // shares entry 3's slot
    colours.push_back(Colour{0, 0, 0});    // shares the static black
    std::vector<RGBQUAD> table;
    for (Colour c : colours) table.push_back(Quad(c.r, c.g, c.b));
    TestDib dib = MakeDib(8, 52, 1, table, [](int x, int) { return static_cast<std::uint32_t>(x); });

    HPALETTE first = MakePalette(colours);
    ASSERT_EQ(Realise(hdc, first), 50u);
    HPALETTE again = MakePalette(colours);
    SelectPalette(hdc, again, FALSE);
    ASSERT_TRUE(DeleteObject(first));
    EXPECT_EQ(RealizePalette(hdc), 0u);
    ASSERT_EQ(SetDIBitsToDevice(hdc, 0, 0, 52, 1, 0, 0, 0, 1, dib.bits.data(), dib.Info(), DIB_RGB_COLORS), 1);
    int exact = 0;
    for (int x = 0; x < 52; ++x) {
        exact += platform::gdi::ScreenPixelRgb(x, 0) == Ref(colours[static_cast<std::size_t>(x)]);
    }
    EXPECT_EQ(exact, 52);

    // The slots are the new palette's now: a background palette passes them over.
    HDC other = OpenScreenDC(0x5001);
    EXPECT_EQ(Realise(other, MakePalette(Distinct(30, 200)), TRUE), 30u);
    PALETTEENTRY entries[256];
    ASSERT_EQ(GetSystemPaletteEntries(hdc, 0, 256, entries), 256u);
    EXPECT_EQ(entries[10].peGreen, 64);
    EXPECT_EQ(entries[60].peGreen, 200);

    // Once it is gone, a background palette may take its slots; the same colours then cost again.
    SelectPalette(hdc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
    ASSERT_TRUE(DeleteObject(again));
    EXPECT_EQ(Realise(other, MakePalette(Distinct(40, 150)), TRUE), 40u);
    EXPECT_EQ(Realise(hdc, MakePalette(colours)), 40u);  // slots 10..49 were recoloured
    EXPECT_EQ(Realise(hdc, MakePalette(colours)), 0u);
    EXPECT_TRUE(platform::gdi::Gdi().CheckInvariants());
    SelectPalette(hdc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
    SelectPalette(other, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
    platform::gdi::CloseWindowDC(other);
    platform::gdi::CloseWindowDC(hdc);
}

TEST(RealizePalette, RealisedDibShowsItsOwnColoursBesideTheStaticOnes) {
    // Row 1: 236 colours of its own and the 20 static ones: everything shows exactly.
    // Row 2: 256 colours of its own: 236 get slots, the last 20 find none and take the nearest
    // system colour, because the static colours keep their entries.
    std::vector<Colour> withStatics = Distinct(236, 64);
    PALETTEENTRY statics[256];
    {
        Machine probe(Display(DisplayMode::Palette256));
        HDC hdc = OpenScreenDC();
        GetSystemPaletteEntries(hdc, 0, 256, statics);
        platform::gdi::CloseWindowDC(hdc);
    }
    for (int i = 0; i < 20; ++i) {
        const PALETTEENTRY& e = statics[i < 10 ? i : 236 + i];
        withStatics.push_back(Colour{e.peRed, e.peGreen, e.peBlue});
    }
    // Row 3: the picture's palette realised, but the DIB drawn through a DC that still holds the
    // default palette: its colours are matched to that palette, so only the static ones show.
    static const struct {
        const char* name;
        bool ownOnly;
        bool throughDefault;
        int exactCount;
    } cases[] = {
        {"236 own colours and the statics", false, false, 256},
        {"256 own colours", true, false, 236},
        {"drawn through the default palette", false, true, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Machine machine(Display(DisplayMode::Palette256));
        std::vector<Colour> colours = c.ownOnly ? Distinct(256, 64) : withStatics;
        std::vector<RGBQUAD> table;
        for (auto col : colours) table.push_back(Quad(col.r, col.g, col.b));
        TestDib dib = MakeDib(8, 16, 16, table, [](int x, int y) { return static_cast<std::uint32_t>(y * 16 + x); });
        HDC hdc = OpenScreenDC();
        HPALETTE palette = MakePalette(colours);
        HPALETTE previous = SelectPalette(hdc, palette, FALSE);
        EXPECT_EQ(previous, GetStockObject(DEFAULT_PALETTE));
        RealizePalette(hdc);
        HDC drawing = c.throughDefault ? OpenScreenDC(0x5001) : hdc;
        ASSERT_EQ(SetDIBitsToDevice(drawing, 0, 0, 16, 16, 0, 0, 0, 16, dib.bits.data(), dib.Info(), DIB_RGB_COLORS),
                  16);
        if (drawing != hdc) platform::gdi::CloseWindowDC(drawing);
        int exact = 0;
        for (int i = 0; i < 256; ++i) {
            COLORREF shown = platform::gdi::ScreenPixelRgb(i % 16, i / 16);
            if (shown == Ref(colours[static_cast<std::size_t>(i)])) ++exact;
        }
        EXPECT_EQ(exact, c.exactCount);
        // The static colours are where they always are.
        PALETTEENTRY now[256];
        GetSystemPaletteEntries(hdc, 0, 256, now);
        for (int s : {0, 7, 9, 246, 249, 255}) {
            EXPECT_EQ(now[s].peRed, statics[s].peRed);
            EXPECT_EQ(now[s].peGreen, statics[s].peGreen);
            EXPECT_EQ(now[s].peBlue, statics[s].peBlue);
        }
        SelectPalette(hdc, previous, FALSE);
        platform::gdi::CloseWindowDC(hdc);
        DeleteObject(palette);
    }
}

TEST(RealizePalette, ChangingTheSystemPaletteRecoloursTheScreen) {
    Machine machine(Display(DisplayMode::Palette256));
    HDC hdc = OpenScreenDC();
    auto first = Distinct(10, 64);
    auto second = Distinct(10, 200);
    HPALETTE a = MakePalette(first);
    HPALETTE b = MakePalette(second);
    Realise(hdc, a);
    HBRUSH brush = CreateSolidBrush(PALETTEINDEX(3));
    RECT r{0, 0, 8, 8};
    FillRect(hdc, &r, brush);
    int index = platform::gdi::ScreenPixelIndex(4, 4);
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(4, 4), Ref(first[3]));
    Realise(hdc, b);
    EXPECT_EQ(platform::gdi::ScreenPixelIndex(4, 4), index);  // nothing was drawn...
    EXPECT_EQ(platform::gdi::ScreenPixelRgb(4, 4), Ref(second[3]));  // ...yet it shows the new colour
    SelectPalette(hdc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
    platform::gdi::CloseWindowDC(hdc);
    DeleteObject(brush);
}

TEST(RealizePalette, TellsUserOnlyWhenTheSystemPaletteChanged) {
    Machine machine(Display(DisplayMode::Palette256));
    std::vector<HWND> told;
    platform::gdi::SetPaletteChangedListener([&](HWND hwnd) { told.push_back(hwnd); });
    HDC window = OpenScreenDC(0x5010);
    HDC memory = CreateCompatibleDC(window);
    HPALETTE a = MakePalette(Distinct(5, 64));
    HPALETTE b = MakePalette(Distinct(5, 200));
    Realise(window, a);
    Realise(window, a);
    Realise(memory, b);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], 0x5010);
    EXPECT_EQ(told[1], 0);  // a memory DC belongs to no window
    SelectPalette(memory, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteDC(memory);
    platform::gdi::CloseWindowDC(window);
}

TEST(RealizePalette, WithoutPaletteDeviceAnswersZeroAndColoursAreExact) {
    static const struct {
        const char* name;
        DisplayMode mode;
        COLORREF expectShown;
    } cases[] = {
        {"true colour keeps the colour", DisplayMode::TrueColor, RGB(101, 102, 103)},
        {"16 colours take the nearest VGA colour", DisplayMode::Colors16, RGB(128, 128, 128)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Machine machine(Display(c.mode));
        HDC hdc = OpenScreenDC();
        HPALETTE palette = MakePalette(Distinct(20, 64));
        EXPECT_EQ(Realise(hdc, palette), 0u);
        EXPECT_EQ(GetDeviceCaps(hdc, RASTERCAPS) & RC_PALETTE, 0);
        HBRUSH brush = CreateSolidBrush(PALETTERGB(101, 102, 103));
        RECT r{10, 10, 20, 20};
        FillRect(hdc, &r, brush);
        EXPECT_EQ(platform::gdi::ScreenPixelRgb(15, 15), c.expectShown);
        platform::gdi::CloseWindowDC(hdc);
        DeleteObject(brush);
    }
}

TEST(PaletteColours, PaletteRgbTakesTheNearestEntryOfTheSelectedPalette) {
    Machine machine(Display(DisplayMode::Palette256));
    HDC hdc = OpenScreenDC();
    std::vector<Colour> colours{{10, 20, 30}, {100, 100, 100}, {200, 10, 10}};
    HPALETTE palette = MakePalette(colours);
    Realise(hdc, palette);
    static const struct {
        const char* name;
        COLORREF asked;
        COLORREF shown;
    } cases[] = {
        {"palette-relative finds its nearest entry", PALETTERGB(101, 101, 101), RGB(100, 100, 100)},
        {"palette index", PALETTEINDEX(2), RGB(200, 10, 10)},
        {"explicit RGB takes the nearest static colour", RGB(101, 101, 101), RGB(128, 128, 128)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HBRUSH brush = CreateSolidBrush(c.asked);
        HGDIOBJ old = SelectObject(hdc, brush);
        EXPECT_TRUE(PatBlt(hdc, 0, 0, 4, 4, PATCOPY));
        EXPECT_EQ(platform::gdi::ScreenPixelRgb(2, 2), c.shown);
        EXPECT_EQ(SelectObject(hdc, old), brush);
        EXPECT_TRUE(DeleteObject(brush));
    }
    EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(190, 0, 0)), 2u);
    platform::gdi::CloseWindowDC(hdc);
}

TEST(PaletteObjects, RefusesBadPalettesAndSelectedDeletion) {
    Machine machine(Display(DisplayMode::Palette256));
    auto good = Distinct(4, 64);
    static const struct {
        const char* name;
        WORD version;
        int count;
    } bad[] = {
        {"no entries", 0x300, 0},
        {"wrong version", 0x200, 4},
        {"more than 256 entries", 0x300, 257},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        auto block = LogPalette(Distinct(c.count, 64), c.version);
        EXPECT_EQ(CreatePalette(reinterpret_cast<const LOGPALETTE*>(block.data())), 0);
    }
    EXPECT_EQ(CreatePalette(nullptr), 0);

    HDC hdc = OpenScreenDC();
    HPALETTE palette = MakePalette(good);
    WORD count = 0;
    EXPECT_EQ(GetObject(palette, sizeof count, &count), 2);
    EXPECT_EQ(count, 4);
    HPALETTE previous = SelectPalette(hdc, palette, FALSE);
    EXPECT_FALSE(DeleteObject(palette));  // still selected
    EXPECT_TRUE(HasError(machine.Get(), "still selected"));
    EXPECT_EQ(SelectPalette(hdc, previous, FALSE), palette);
    EXPECT_TRUE(DeleteObject(palette));
    EXPECT_FALSE(DeleteObject(palette));  // gone: unknown now
    EXPECT_EQ(SelectPalette(hdc, palette, FALSE), 0);
    platform::gdi::CloseWindowDC(hdc);
}
