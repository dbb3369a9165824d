// button_faces.cpp: one plate drawn from its family's ramp: a vertical shade inside (lighter at
// the top when up, at the bottom when down), two bevel rings and the outline.
// The shades are fractions of the ramp, so the same plate works at every size the panels use;
// 4-bit faces are reduced to the 16-colour set when written (bmp_file.cpp).
// Elsewhere: the ramps (title_palette.cpp).
#include "tools/title_art/button_faces.h"

#include "tools/title_art/title_palette.h"

namespace title_art {
namespace {

struct Bevel {
    double insideTop, insideBottom;  // ramp fractions of the inner shade
    double ring1Lit, ring1Shade;     // outer bevel ring: top/left, bottom/right
    double ring2Lit, ring2Shade;     // inner bevel ring; negative: no ring on that side
};

constexpr Bevel UP_BEVEL{0.62, 0.40, 0.92, 0.16, 0.76, 0.30};
constexpr Bevel DOWN_BEVEL{0.30, 0.44, 0.06, 0.80, 0.18, -1.0};

// Pewter sits low on the grey ramp, a charcoal, so that the light captions and the red one of
// the video bar both stand out on it.
constexpr Bevel PEWTER_UP_BEVEL{0.27, 0.19, 0.56, 0.04, 0.42, 0.10};
constexpr Bevel PEWTER_DOWN_BEVEL{0.12, 0.20, 0.02, 0.46, 0.07, -1.0};

void Ring(Canvas& c, int inset, double lit, double shade, const Ramp& ramp) {
    const int right = c.Width() - 1 - inset;
    const int bottom = c.Height() - 1 - inset;
    if (shade >= 0) {
        c.HLine(inset, right, bottom, ramp.At(shade));
        c.VLine(right, inset, bottom, ramp.At(shade));
    }
    if (lit >= 0) {
        c.HLine(inset, right - 1, inset, ramp.At(lit));
        c.VLine(inset, inset, bottom - 1, ramp.At(lit));
    }
}

}  // namespace

Canvas DrawButtonFace(int width, int height, FaceFamily family, FaceState state, FaceShading shading) {
    const TitlePalette& p = Palette();
    const Ramp& ramp = (family == FaceFamily::Pewter) ? p.grey : (family == FaceFamily::NightGoldRule) ? p.night : p.slate;
    const bool down = (state == FaceState::Down);
    const Bevel& bevel = (family == FaceFamily::Pewter) ? (down ? PEWTER_DOWN_BEVEL : PEWTER_UP_BEVEL)
                                                        : (down ? DOWN_BEVEL : UP_BEVEL);
    Canvas c(width, height, ramp.At((bevel.insideTop + bevel.insideBottom) / 2));
    for (int y = 0; shading == FaceShading::Smooth && y < height; ++y) {
        const double t = bevel.insideTop + (bevel.insideBottom - bevel.insideTop) * y / (height > 1 ? height - 1 : 1);
        for (int x = 0; x < width; ++x) c.Set(x, y, ramp.Dithered(t, x, y));
    }
    Ring(c, 2, bevel.ring2Lit, bevel.ring2Shade, ramp);
    Ring(c, 1, bevel.ring1Lit, bevel.ring1Shade, ramp);
    const std::uint8_t outline = ramp.Step(1);
    c.HLine(0, width - 1, 0, outline);
    c.HLine(0, width - 1, height - 1, outline);
    c.VLine(0, 0, height - 1, outline);
    c.VLine(width - 1, 0, height - 1, outline);
    if (family == FaceFamily::NightGoldRule) {
        const int shift = down ? 1 : 0;
        c.HLine(5 + shift, width - 6 + shift, height - 5 + shift, p.gold.Step(down ? 10 : 13));
    }
    // Rounded corners: the outermost corner pixels take the panel's own grey.
    const std::uint8_t panel = static_cast<std::uint8_t>(p.Exact(PANEL_GREY));
    c.Set(0, 0, panel);
    c.Set(width - 1, 0, panel);
    c.Set(0, height - 1, panel);
    c.Set(width - 1, height - 1, panel);
    return c;
}

}  // namespace title_art
