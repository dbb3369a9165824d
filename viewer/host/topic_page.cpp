// topic_page.cpp: laying out and painting a topic's page with GDI, and the page's palette, which
// lives on the topic window as a property until its colours change or the window goes (a palette
// deleted after each paint would free its slots for another window to recolour).
#include "viewer/host/topic_page.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "platform/api/gdi_dc.h"
#include "platform/api/gdi_palette.h"
#include "platform/api/gdi_text.h"
#include "platform/api/user_geometry.h"
#include "platform/api/user_props.h"

namespace viewer {

namespace {

constexpr const char* PALETTE_PROPERTY = "ViewerTopicPalette";

// The face every page uses; the platform maps it to its sans serif family.
constexpr const char* PAGE_FACE = "Arial";
constexpr int HEADING_HEIGHT = -24;  // character height in pixels: a title line of a 640 x 480 page
constexpr int TEXT_HEIGHT = -14;     // a reading size on that page
constexpr int SIDE_MARGIN = 24;
constexpr int TOP_MARGIN = 16;
constexpr int HEADING_GAP = 12;   // between the heading and the first paragraph
constexpr int PARAGRAPH_GAP = 4;  // between paragraphs

constexpr UINT HEADING_FORMAT = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
constexpr UINT TEXT_FORMAT = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;

const Topic& EmptyPage() {
    static const Topic empty;
    return empty;
}

COLORREF PaletteColour(const TopicColour& c) { return PALETTERGB(c.red, c.green, c.blue); }

PALETTEENTRY EntryOf(const TopicColour& c) { return PALETTEENTRY{c.red, c.green, c.blue, 0}; }

bool SameEntry(const PALETTEENTRY& a, const PALETTEENTRY& b) {
    return a.peRed == b.peRed && a.peGreen == b.peGreen && a.peBlue == b.peBlue;
}

// LOGPALETTE declares one entry; callers make room for the rest right after it.
struct TwoColourPalette {
    LOGPALETTE head;
    PALETTEENTRY second;
};
static_assert(offsetof(TwoColourPalette, second) == offsetof(LOGPALETTE, palPalEntry) + sizeof(PALETTEENTRY));

// The window's palette holding exactly the page's two colours, made anew when they changed.
HPALETTE PagePalette(HWND window, const Topic& page) {
    std::array<PALETTEENTRY, 2> wanted{EntryOf(page.background), EntryOf(page.colour)};
    HPALETTE kept = static_cast<HPALETTE>(GetProp(window, PALETTE_PROPERTY));
    if (kept != 0) {
        std::array<PALETTEENTRY, 2> held{};
        if (GetPaletteEntries(kept, 0, 2, held.data()) == 2 && SameEntry(held[0], wanted[0]) &&
            SameEntry(held[1], wanted[1]))
            return kept;
        ReleaseTopicPage(window);
    }
    TwoColourPalette description{{0x300, 2, {wanted[0]}}, {wanted[1]}};
    HPALETTE made = CreatePalette(&description.head);
    if (made != 0 && !SetProp(window, PALETTE_PROPERTY, made)) {
        DeleteObject(made);
        return 0;
    }
    return made;
}

HFONT PageFont(int height, int weight) {
    return CreateFont(height, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, PAGE_FACE);
}

// Draws `text` in `font` from `top` across the page's width; answers the height it took.
int DrawBlock(HDC hdc, HFONT font, const std::string& text, int top, const RECT& client, UINT format) {
    HGDIOBJ previous = SelectObject(hdc, font);
    // `top` lies inside the client area, so every edge fits USER's 16-bit coordinates.
    RECT area{static_cast<INT>(SIDE_MARGIN), static_cast<INT>(top),
              static_cast<INT>(std::max(SIDE_MARGIN, client.right - SIDE_MARGIN)), client.bottom};
    int height = DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &area, format);
    SelectObject(hdc, previous);
    return height;
}

void DrawTexts(HDC hdc, const Topic& page, const RECT& client) {
    int y = TOP_MARGIN;
    if (!page.heading.empty()) {
        HFONT heading = PageFont(HEADING_HEIGHT, FW_BOLD);
        y += DrawBlock(hdc, heading, page.heading, y, client, HEADING_FORMAT) + HEADING_GAP;
        DeleteObject(heading);
    }
    HFONT text = PageFont(TEXT_HEIGHT, FW_NORMAL);
    for (const std::string& paragraph : page.paragraphs) {
        if (y >= client.bottom) break;
        y += DrawBlock(hdc, text, paragraph, y, client, TEXT_FORMAT) + PARAGRAPH_GAP;
    }
    DeleteObject(text);
}

}  // namespace

void PaintTopicPage(HWND window, HDC hdc, const Topic* topic) {
    const Topic& page = topic != nullptr ? *topic : EmptyPage();
    RECT client{};
    GetClientRect(window, &client);

    HPALETTE palette = PagePalette(window, page);
    HPALETTE previousPalette = palette != 0 ? SelectPalette(hdc, palette, TRUE) : 0;
    if (palette != 0) RealizePalette(hdc);

    HBRUSH background = CreateSolidBrush(PaletteColour(page.background));
    FillRect(hdc, &client, background);
    DeleteObject(background);

    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, PaletteColour(page.colour));
    DrawTexts(hdc, page, client);

    if (previousPalette != 0) SelectPalette(hdc, previousPalette, TRUE);
}

void ReleaseTopicPage(HWND window) {
    HPALETTE palette = static_cast<HPALETTE>(RemoveProp(window, PALETTE_PROPERTY));
    if (palette != 0) DeleteObject(palette);
}

}  // namespace viewer
