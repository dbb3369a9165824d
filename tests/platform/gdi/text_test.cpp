// text_test.cpp: fonts and DrawText as the library's captions use them: placement of centred and
// right-aligned single lines, their colour, clipping, weights, sizes, prefixes, and missing fonts.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gdi_fixture.h"
#include "platform/gdi/font.h"

using namespace gdi_test;
using platform::DisplayMode;
using platform::Machine;

namespace {

HFONT MakeFont(int height, int weight, const char* face = "MS Sans Serif") {
    LOGFONT lf{};
    lf.lfHeight = static_cast<INT>(height);
    lf.lfWeight = static_cast<INT>(weight);
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right and bottom inclusive
    int count = 0;
    int otherColours = 0;  // pixels that are neither background nor the text colour
};

Ink FindInk(const RECT& area, COLORREF background, COLORREF text) {
    Ink ink;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            COLORREF c = platform::gdi::ScreenPixelRgb(x, y);
            if (c == background) continue;
            if (c != text) ++ink.otherColours;
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

void Fill(HDC hdc, const RECT& r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(hdc, &r, brush);
    DeleteObject(brush);
}

}  // namespace

TEST(DrawText, CaptionsLandWhereAlignedInTheAskedColour) {
    Machine machine(Display(DisplayMode::Palette256));
    HDC hdc = OpenScreenDC();
    // A palette holding the caption colour, realised as the library does before drawing.
    std::vector<std::uint8_t> block(4 + 4 * 2, 0);
    auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = 2;
    lp->palPalEntry[0] = PALETTEENTRY{101, 101, 101, 0};
    std::memcpy(block.data() + 8, "\xFB\xFB\xFB\x00", 4);
    HPALETTE palette = CreatePalette(lp);
    HPALETTE oldPalette = SelectPalette(hdc, palette, FALSE);
    RealizePalette(hdc);

    HFONT font = MakeFont(-11, FW_BOLD);
    HGDIOBJ oldFont = SelectObject(hdc, font);
    SetTextColor(hdc, PALETTERGB(251, 251, 251));
    EXPECT_EQ(SetBkMode(hdc, TRANSPARENT), OPAQUE);
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(hdc, &tm));
    const COLORREF background = RGB(101, 101, 101), text = RGB(251, 251, 251);
    const char* caption = "Play Tour";
    int extent = LOWORD(GetTextExtent(hdc, caption, 9));
    ASSERT_GT(extent, 20);

    static const struct {
        const char* name;
        UINT align;
    } cases[] = {
        {"centred", DT_CENTER},
        {"right-aligned", DT_RIGHT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RECT button{100, 100, 186, 126};
        RECT around{90, 90, 200, 140};
        Fill(hdc, around, PALETTERGB(101, 101, 101));
        RECT textRect = button;
        InflateRect(&textRect, -3, -3);
        int height = DrawText(hdc, caption, -1, &textRect, c.align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        EXPECT_GT(height, 0);
        Ink ink = FindInk(around, background, text);
        ASSERT_GT(ink.count, 20);
        EXPECT_EQ(ink.otherColours, 0);
        // Vertically: inside the cell centred in the text rectangle.
        int cellTop = textRect.top + (textRect.bottom - textRect.top - tm.tmHeight) / 2;
        EXPECT_GE(ink.top, cellTop);
        EXPECT_LT(ink.bottom, cellTop + tm.tmHeight);
        if (c.align == DT_CENTER) {
            int x0 = textRect.left + (textRect.right - textRect.left - extent) / 2;
            EXPECT_GE(ink.left, x0);
            EXPECT_LE(ink.right, x0 + extent);
            int leftMargin = ink.left - textRect.left;
            int rightMargin = textRect.right - 1 - ink.right;
            EXPECT_LE(std::abs(leftMargin - rightMargin), 3);
        } else {
            EXPECT_LE(ink.right, textRect.right - 1);
            EXPECT_GE(ink.right, textRect.right - 3);
            EXPECT_GE(ink.left, textRect.right - extent);
        }
    }
    EXPECT_EQ(SelectObject(hdc, oldFont), font);
    EXPECT_TRUE(DeleteObject(font));
    SelectPalette(hdc, oldPalette, FALSE);
    platform::gdi::CloseWindowDC(hdc);
    DeleteObject(palette);
}

TEST(DrawText, ClipsToItsRectangleAndPaintsTheCellWhenOpaque) {
    Machine machine(Display(DisplayMode::TrueColor));
    HDC hdc = OpenScreenDC();
    HFONT font = MakeFont(-11, FW_NORMAL);
    SelectObject(hdc, font);
    SetTextColor(hdc, RGB(255, 0, 0));
    SetBkColor(hdc, RGB(0, 0, 255));
    RECT narrow{50, 50, 70, 70};
    DrawText(hdc, "A long caption that cannot fit", -1, &narrow, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    RECT wide{0, 40, 200, 80};
    int outside = 0, blue = 0;
    for (int y = wide.top; y < wide.bottom; ++y) {
        for (int x = wide.left; x < wide.right; ++x) {
            COLORREF c = platform::gdi::ScreenPixelRgb(x, y);
            bool inside = x >= 50 && x < 70 && y >= 50 && y < 70;
            if (!inside && c != RGB(0, 0, 0)) ++outside;
            if (c == RGB(0, 0, 255)) ++blue;
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(blue, 0);  // OPAQUE is the default mode: the cell behind the glyphs is filled
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
    platform::gdi::CloseWindowDC(hdc);
}

TEST(Fonts, WeightsAndSizesLookDifferent) {
    Machine machine(Display(DisplayMode::TrueColor));
    HDC hdc = OpenScreenDC();
    SetTextColor(hdc, RGB(255, 255, 255));
    SetBkMode(hdc, TRANSPARENT);
    auto inkOf = [&](int height, int weight, TEXTMETRIC* tm) {
        HFONT font = MakeFont(height, weight);
        SelectObject(hdc, font);
        GetTextMetrics(hdc, tm);
        PatBlt(hdc, 0, 0, 300, 100, BLACKNESS);
        RECT r{0, 0, 300, 100};
        DrawText(hdc, "Museum Guide", -1, &r, DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(hdc, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
        return FindInk(r, RGB(0, 0, 0), RGB(255, 255, 255)).count;
    };
    TEXTMETRIC thin{}, bold{}, small{}, larger{}, largest{};
    int thinInk = inkOf(-11, FW_THIN, &thin);
    int boldInk = inkOf(-11, FW_BOLD, &bold);
    EXPECT_GT(boldInk, thinInk);
    EXPECT_EQ(thin.tmWeight, FW_NORMAL);  // the thinnest look of the face
    EXPECT_EQ(bold.tmWeight, FW_BOLD);
    // The dialog face of 8 points at 96 dpi: 11 pixels of character height.
    EXPECT_EQ(bold.tmHeight - bold.tmInternalLeading, 11);
    inkOf(-11, FW_NORMAL, &small);
    inkOf(-16, FW_NORMAL, &larger);
    inkOf(-40, FW_NORMAL, &largest);
    EXPECT_LT(small.tmHeight, larger.tmHeight);
    EXPECT_LT(larger.tmHeight, largest.tmHeight);
    EXPECT_GE(largest.tmHeight, 40);
    platform::gdi::CloseWindowDC(hdc);
}

TEST(Fonts, KeepTheLogFontTheyWereMadeFrom) {
    Machine machine(Display(DisplayMode::Palette256));
    LOGFONT lf{};
    lf.lfHeight = -13;
    lf.lfWeight = FW_THIN;
    std::memset(lf.lfFaceName, 'x', LF_FACESIZE);  // no terminating zero
    HFONT font = CreateFontIndirect(&lf);
    ASSERT_NE(font, 0);
    LOGFONT back{};
    EXPECT_EQ(GetObject(font, sizeof back, &back), static_cast<int>(sizeof back));
    EXPECT_EQ(back.lfHeight, -13);
    EXPECT_EQ(back.lfWeight, FW_THIN);
    EXPECT_EQ(std::strlen(back.lfFaceName), static_cast<std::size_t>(LF_FACESIZE - 1));
    EXPECT_EQ(CreateFontIndirect(nullptr), 0);
    EXPECT_TRUE(DeleteObject(font));
}

TEST(DrawText, PrefixUnderlinesUnlessTurnedOff) {
    Machine machine(Display(DisplayMode::TrueColor));
    HDC hdc = OpenScreenDC();
    SetTextColor(hdc, RGB(255, 255, 255));
    SetBkMode(hdc, TRANSPARENT);
    auto sumOf = [&](const char* text, UINT format) {
        PatBlt(hdc, 0, 0, 200, 40, BLACKNESS);
        RECT r{0, 0, 200, 40};
        DrawText(hdc, text, -1, &r, DT_SINGLELINE | format);
        return platform::gdi::ScreenChecksum(r);
    };
    EXPECT_EQ(sumOf("&&Ab", 0), sumOf("&Ab", DT_NOPREFIX));
    EXPECT_NE(sumOf("&Ab", 0), sumOf("Ab", 0));  // the underline
    platform::gdi::CloseWindowDC(hdc);
}

TEST(Fonts, MissingFontFilesAreLoggedAndDrawNothing) {
    Machine machine(Display(DisplayMode::TrueColor));
    platform::gdi::FontLibrary library({"/nonexistent/font/folder"});
    LOGFONT lf{};
    lf.lfHeight = -11;
    EXPECT_EQ(library.Resolve(lf, 96), nullptr);
    EXPECT_TRUE(HasError(machine.Get(), "no font files found"));
}

TEST(TextOut, DrawsItsCellAtThePointInTheDcColours) {
    Machine machine(Display(DisplayMode::TrueColor));
    HDC hdc = OpenScreenDC();
    HFONT font = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
    ASSERT_NE(font, 0);
    SelectObject(hdc, font);
    SetTextColor(hdc, RGB(0, 255, 0));
    SetBkColor(hdc, RGB(0, 0, 255));
    const char* text = "Help";
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint(hdc, text, 4, &size));
    EXPECT_EQ(size.cx, LOWORD(GetTextExtent(hdc, text, 4)));
    EXPECT_EQ(size.cy, HIWORD(GetTextExtent(hdc, text, 4)));
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    EXPECT_EQ(size.cy, tm.tmHeight);

    static const struct {
        const char* name;
        int mode;
        int expectBlue;  // background pixels painted
    } cases[] = {
        {"opaque: the cell is painted", OPAQUE, 1},
        {"transparent: only the glyphs", TRANSPARENT, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PatBlt(hdc, 0, 0, 200, 100, BLACKNESS);
        SetBkMode(hdc, c.mode);
        EXPECT_TRUE(TextOut(hdc, 40, 30, text, 4));
        RECT around{0, 0, 200, 100};
        Ink ink = FindInk(around, RGB(0, 0, 0), RGB(0, 255, 0));
        int blue = 0, outsideCell = 0;
        for (int y = around.top; y < around.bottom; ++y) {
            for (int x = around.left; x < around.right; ++x) {
                COLORREF shown = platform::gdi::ScreenPixelRgb(x, y);
                bool inCell = x >= 40 && x < 40 + size.cx && y >= 30 && y < 30 + size.cy;
                if (shown == RGB(0, 0, 255)) ++blue;
                if (!inCell && shown != RGB(0, 0, 0)) ++outsideCell;
            }
        }
        EXPECT_EQ(outsideCell, 0);
        EXPECT_EQ(blue > 0, c.expectBlue != 0);
        if (c.mode == OPAQUE) {
            EXPECT_EQ(blue + ink.count - ink.otherColours, size.cx * size.cy);
        }
        // Inside the cell every pixel is a glyph's or the background's; the ink starts at the
        // point and the descender of 'p' reaches below the baseline (ascent rows down).
        RECT cell{40, 30, static_cast<INT>(40 + size.cx), static_cast<INT>(30 + size.cy)};
        Ink glyphs = FindInk(cell, c.mode == OPAQUE ? RGB(0, 0, 255) : RGB(0, 0, 0), RGB(0, 255, 0));
        EXPECT_EQ(glyphs.otherColours, 0);
        EXPECT_GT(glyphs.count, 20);
        EXPECT_LE(glyphs.left, 42);
        EXPECT_LT(glyphs.top, 30 + tm.tmAscent);
        EXPECT_GE(glyphs.bottom, 30 + tm.tmAscent);
    }
    LOGFONT made{}, asked{};
    GetObject(font, sizeof made, &made);
    asked.lfHeight = -11;
    asked.lfWeight = FW_NORMAL;
    std::strcpy(asked.lfFaceName, "MS Sans Serif");
    EXPECT_EQ(std::memcmp(&made, &asked, sizeof made), 0);
    EXPECT_FALSE(TextOut(hdc, 0, 0, nullptr, 3));
    EXPECT_FALSE(GetTextExtentPoint(hdc, text, 4, nullptr));
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
    platform::gdi::CloseWindowDC(hdc);
}
