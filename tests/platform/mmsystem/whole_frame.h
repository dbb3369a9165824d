// whole_frame.h: what tests of the video painter compare a drawing with, pixel for pixel: a screen
// area's pixels as stored (the system slot on the palette display) and as shown, and what a
// painter of its own leaves there drawing a frame whole; a palette of other colours to realise
// over a video's; the system colour a display shows for a colour it has no slot of.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/api/user_paint.h"
#include "platform/gdi/screen_access.h"
#include "platform/mmsystem/frame_painter.h"

namespace testsupport {

inline std::vector<std::uint64_t> ScreenArea(const RECT& area) {
    std::vector<std::uint64_t> pixels;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            auto stored = static_cast<std::uint32_t>(platform::gdi::ScreenPixelIndex(x, y));
            pixels.push_back(static_cast<std::uint64_t>(stored) << 32 | platform::gdi::ScreenPixelRgb(x, y));
        }
    }
    return pixels;
}

// Draws `frame` whole through dc as a painter that never drew before does, and answers `area` then.
inline std::vector<std::uint64_t> DrawnWhole(HDC dc, const platform::mmsystem::VideoFrame& frame, HPALETTE palette,
                                             int x, int y, int zoom, const RECT& area) {
    platform::mmsystem::FramePainter painter;
    painter.Paint(dc, frame, palette, x, y, zoom, platform::mmsystem::PaintScope::WholeFrame);
    return ScreenArea(area);
}

// How many pixels two areas of the same size differ in.
inline int DifferentPixels(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
    int different = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) different += a[i] != b[i];
    return different + static_cast<int>(a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

// The system colour nearest to `colour`, the lowest slot among equals: what the palette display
// shows for a colour it has to take from the system palette.
inline COLORREF NearestSystemColour(COLORREF colour) {
    HDC dc = GetDC(0);
    PALETTEENTRY system[256]{};
    GetSystemPaletteEntries(dc, 0, 256, system);
    ReleaseDC(0, dc);
    COLORREF best = 0;
    long bestDistance = -1;
    for (const PALETTEENTRY& e : system) {
        long dr = e.peRed - GetRValue(colour), dg = e.peGreen - GetGValue(colour), db = e.peBlue - GetBValue(colour);
        long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = RGB(e.peRed, e.peGreen, e.peBlue);
        }
    }
    return best;
}

// A palette of `count` colours (at most 128) of its own, to realise over others.
inline HPALETTE OtherColours(int count) {
    std::vector<std::uint8_t> block(4 + 4 * static_cast<std::size_t>(count));
    auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = static_cast<WORD>(count);
    for (int i = 0; i < count; ++i) {
        block[4 + 4 * static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(2 * i + 1);
        block[5 + 4 * static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(90 + i / 2);
        block[6 + 4 * static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(250 - 2 * i);
    }
    return CreatePalette(lp);
}

}  // namespace testsupport
