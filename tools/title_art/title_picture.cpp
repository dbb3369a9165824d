// title_picture.cpp: the picture in layers, back to front: sky, stars, the great star, far,
// middle and near hills, the river, the scroll, the lettering. Every gradient is an ordered
// dither along one ramp; the stars come from a fixed-seed generator.
// Elsewhere: the ramps (title_palette.cpp), glyph rendering (glyph_text.cpp).
#include "tools/title_art/title_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/title_art/glyph_text.h"
#include "tools/title_art/title_palette.h"

namespace title_art {
namespace {

constexpr int HORIZON = 340;  // where the sky's glow is brightest, behind the far hills
constexpr int LARGEST_NAME = 56;  // pixel height of the title's name, when it fits the scroll

// A small linear congruential generator: the same stars on every build.
struct Scatter {
    std::uint32_t state;
    std::uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
};

void DrawSky(Canvas& c) {
    const TitlePalette& p = Palette();
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            if (y < 250) {
                c.Set(x, y, p.night.Dithered(0.03 + 0.72 * y / 250.0, x, y));
            } else {
                c.Set(x, y, p.dusk.Dithered(0.05 + 0.80 * (y - 250) / double(HORIZON - 250), x, y));
            }
        }
    }
}

void DrawStars(Canvas& c) {
    const TitlePalette& p = Palette();
    Scatter s{0x5EEDu};
    for (int i = 0; i < 320; ++i) {
        const int x = s.Below(c.Width());
        const int y = s.Below(280);
        const int kind = s.Below(10);
        if (kind < 6) {
            c.Set(x, y, p.night.Step(24 + s.Below(8)));
        } else if (kind < 9) {
            c.Set(x, y, p.vellum.Step(26 + s.Below(6)));
        } else {
            const std::uint8_t arm = p.gold.Step(14);
            c.Set(x, y, p.gold.Step(22));
            c.Set(x - 1, y, arm);
            c.Set(x + 1, y, arm);
            c.Set(x, y - 1, arm);
            c.Set(x, y + 1, arm);
        }
    }
}

// The star of the vale: a soft glow, long rays on the axes, shorter ones on the diagonals.
void DrawGreatStar(Canvas& c, int cx, int cy) {
    const TitlePalette& p = Palette();
    for (int y = cy - 14; y <= cy + 14; ++y) {
        for (int x = cx - 14; x <= cx + 14; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            if (d < 14) {
                const double glow = 1.0 - d / 14.0;
                if (glow > 0.35) c.Set(x, y, p.gold.Dithered(0.35 + 0.65 * glow, x, y));
            }
        }
    }
    for (int r = 1; r <= 34; ++r) {
        const double fade = 1.0 - r / 34.0;
        const std::uint8_t ray = p.gold.At(0.45 + 0.55 * fade);
        c.Set(cx - r, cy, ray);
        c.Set(cx + r, cy, ray);
        c.Set(cx, cy - r, ray);
        c.Set(cx, cy + r, ray);
        if (r <= 16) {
            const std::uint8_t diagonal = p.gold.At(0.35 + 0.5 * (1.0 - r / 16.0));
            c.Set(cx - r, cy - r, diagonal);
            c.Set(cx + r, cy - r, diagonal);
            c.Set(cx - r, cy + r, diagonal);
            c.Set(cx + r, cy + r, diagonal);
        }
    }
    c.Set(cx, cy, p.gold.Step(23));
}

// Fills below the ridge y = ridge(x), shading from `top` at the ridge to `bottom` at the foot.
template <typename Ridge>
void DrawHills(Canvas& c, const Ramp& ramp, double top, double bottom, Ridge ridge) {
    for (int x = 0; x < c.Width(); ++x) {
        const int from = static_cast<int>(std::lround(ridge(x)));
        for (int y = std::max(from, 0); y < c.Height(); ++y) {
            const double t = top + (bottom - top) * (y - from) / double(c.Height() - from);
            c.Set(x, y, ramp.Dithered(t, x, y));
        }
    }
}

void DrawRiver(Canvas& c) {
    const TitlePalette& p = Palette();
    for (int y = 352; y < c.Height(); ++y) {
        const double centre = 330 + 46 * std::sin((y - 352) * 0.028) - (y - 352) * 0.35;
        const double half = 2 + (y - 352) * 0.30;
        for (int x = static_cast<int>(centre - half); x <= static_cast<int>(centre + half); ++x) {
            // Lighter at the far end, where the river mirrors the glow; streaks of shimmer.
            double t = 0.70 - 0.45 * (y - 352) / double(c.Height() - 352);
            if ((x * 3 + y * 7) % 23 < 2 && (y % 3) == 0) t += 0.25;
            c.Set(x, y, p.water.Dithered(t, x, y));
        }
    }
}

void DrawScroll(Canvas& c, int left, int top, int right, int bottom) {
    const TitlePalette& p = Palette();
    Scatter grain{0xBE11u};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            double t = 0.90 - 0.16 * (y - top) / double(bottom - top);
            t += (grain.Below(100) < 7) ? -0.04 : 0.0;  // the vellum's grain
            c.Set(x, y, p.vellum.Dithered(t, x, y));
        }
    }
    c.HLine(left, right - 1, top, p.vellum.Step(10));
    c.HLine(left, right - 1, bottom - 1, p.vellum.Step(8));
    // A gold rule inside the edge.
    const std::uint8_t rule = p.gold.Step(9);
    c.HLine(left + 10, right - 11, top + 9, rule);
    c.HLine(left + 10, right - 11, bottom - 10, rule);
    c.VLine(left + 10, top + 9, bottom - 10, rule);
    c.VLine(right - 11, top + 9, bottom - 10, rule);
    // The rolled ends: cylinders shaded across, a little taller than the sheet.
    const int rollWidth = 26;
    for (int end = 0; end < 2; ++end) {
        const int x0 = (end == 0) ? left - rollWidth / 2 : right - rollWidth / 2;
        for (int y = top - 8; y < bottom + 8; ++y) {
            for (int x = x0; x < x0 + rollWidth; ++x) {
                const double u = (x - x0 + 0.5) / rollWidth;  // 0..1 across the roll
                const double light = std::sin(u * 3.14159265) * (1.0 - 0.6 * u);
                c.Set(x, y, p.vellum.Dithered(0.18 + 0.72 * light, x, y));
            }
        }
        const std::uint8_t edge = p.vellum.Step(2);
        c.VLine(x0, top - 8, bottom + 7, edge);
        c.VLine(x0 + rollWidth - 1, top - 8, bottom + 7, edge);
        c.HLine(x0, x0 + rollWidth - 1, top - 9, edge);
        c.HLine(x0, x0 + rollWidth - 1, bottom + 8, edge);
    }
}

void DrawSparkle(Canvas& c, int cx, int cy) {
    const TitlePalette& p = Palette();
    for (int r = 1; r <= 5; ++r) {
        const std::uint8_t ray = p.gold.Step(r <= 2 ? 10 : 6);
        c.Set(cx - r, cy, ray);
        c.Set(cx + r, cy, ray);
        c.Set(cx, cy - r, ray);
        c.Set(cx, cy + r, ray);
    }
    c.Set(cx, cy, p.gold.Step(8));
}

}  // namespace

std::optional<Canvas> DrawTitlePicture(const TitleFonts& fonts) {
    const int left = 104;
    const int right = 536;
    const int top = 142;
    const int bottom = 292;
    const int room = right - left - 64;  // inside the gold rule, clear of it

    const std::string line1 = "Vellum & Quill";
    const std::string line2 = "StarVALE Demo";
    auto italic = GlyphFont::Open(fonts.italic, 38);
    if (!italic) return std::nullopt;
    // The name as large as the scroll allows.
    std::unique_ptr<GlyphFont> bold;
    for (int size = LARGEST_NAME; size > 10; size -= 2) {
        bold = GlyphFont::Open(fonts.bold, size);
        if (!bold) return std::nullopt;
        if (bold->Measure(line2) <= room) break;
    }

    const TitlePalette& p = Palette();
    Canvas c(TITLE_WIDTH, TITLE_HEIGHT, p.night.Step(0));
    DrawSky(c);
    DrawStars(c);
    DrawGreatStar(c, 528, 74);
    DrawHills(c, p.violet, 0.36, 0.10, [](int x) { return 322 - 22 * std::sin(x * 0.011 + 0.5) - 10 * std::sin(x * 0.029 + 1.3); });
    DrawHills(c, p.green, 0.50, 0.20, [](int x) { return 366 - 26 * std::sin(x * 0.008 + 2.0) - 12 * std::sin(x * 0.021 + 0.2); });
    DrawRiver(c);
    DrawHills(c, p.green, 0.26, 0.02, [](int x) {
        // The near hills part where the river runs out of the picture.
        const double base = 426 - 24 * std::sin(x * 0.012 + 4.0) - 9 * std::sin(x * 0.035);
        const double gap = std::exp(-std::pow((x - 262) / 70.0, 2));
        return base + gap * 80;
    });

    DrawScroll(c, left, top, right, bottom);

    const int width1 = italic->Measure(line1);
    const int width2 = bold->Measure(line2);
    const int centre = (left + right) / 2;
    italic->Draw(c, centre - width1 / 2, top + 56, line1, p.colours[p.vellum.Step(1)]);
    bold->Draw(c, centre - width2 / 2, top + 118, line2, p.colours[p.red.Step(7)]);
    DrawSparkle(c, centre - width1 / 2 - 22, top + 43);
    DrawSparkle(c, centre + width1 / 2 + 22, top + 43);
    return c;
}

}  // namespace title_art
