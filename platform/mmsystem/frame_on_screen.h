// frame_on_screen.h: whether the screen still holds, untouched, what a painter last drew, so that
// the next frame may be drawn as only the rows that changed (as the drivers of the time drew only
// what changed between frames). It holds when nothing at all has written to the drawing's surface
// since, and the next drawing would land at the same place of the same surface, through the same
// visible parts, with colours that come out as the same device pixels: the same selected palette
// with the same entries and realisation, the same system palette, the same colour table.
// Invariants: the screen counts as still holding a drawing only when each of those is found equal
// to what it was right after the drawing; an unknown DC, one that draws nowhere, or a drawing
// never remembered counts as changed.
// Elsewhere: the painter that asks (frame_painter.h).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/api/gdi_bitmap.h"
#include "platform/api/win_types.h"
#include "platform/gdi/clip_region.h"
#include "platform/gdi/colour.h"
#include "platform/gdi/palette_manager.h"
#include "platform/gdi/surface.h"

namespace platform::mmsystem {

// Where and how a frame is drawn, besides its pixels.
struct FramePlacement {
    int x = 0;
    int y = 0;
    int width = 0;   // of the drawing, in device pixels
    int height = 0;
    const RGBQUAD* colours = nullptr;  // the DIB's colour table of 256, when it has one
};

class FrameOnScreen {
public:
    // Whether the screen still shows the last drawing remembered, and the next, as placed, would
    // land on it exactly; asked, with the drawing's palette selected into dc, before each drawing.
    bool StillShows(HDC dc, const FramePlacement& placement);
    // The drawing StillShows was last asked about has been made: the screen holds it now.
    void Remember();
    void Forget() { m_remembered = false; }

private:
    struct Drawing {
        const gdi::Surface* surface = nullptr;
        std::uint64_t surfaceChanges = 0;
        int left = 0;  // the placement's corner, on the surface
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<gdi::Box> visible;
        HPALETTE palette = 0;                    // selected into the DC
        std::vector<gdi::PaletteEntry> entries;  // its entries
        std::vector<std::uint8_t> map;           // its realisation
        bool realised = false;
        std::array<gdi::Rgb, 256> system{};
        std::array<RGBQUAD, 256> colours{};
    };
    // Fills `drawing` (its storage kept from call to call) with what a drawing through dc would
    // meet now; false when dc draws on no window it knows.
    static bool Describe(HDC dc, const FramePlacement& placement, Drawing& drawing);
    static bool SameDrawing(const Drawing& a, const Drawing& b);

    Drawing m_last;
    Drawing m_now;              // what StillShows last met
    bool m_described = false;   // m_now holds it
    bool m_remembered = false;  // m_last holds a drawing the screen may still show
};

}  // namespace platform::mmsystem
