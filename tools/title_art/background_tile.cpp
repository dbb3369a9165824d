// background_tile.cpp: the lattice is the diamond through the midpoints of the tile's edges, so
// neighbouring tiles continue each other's lines; it is drawn only in entries of the 16-colour
// set, since the tile is a 4-bit picture.
// Elsewhere: the 16-colour set (title_palette.cpp).
#include "tools/title_art/background_tile.h"

#include <cmath>

#include "tools/title_art/title_palette.h"

namespace title_art {
namespace {

struct Star {
    int x, y;
    bool bright;
};

constexpr Star SMALL_STARS[] = {
    {9, 13, false}, {55, 9, true}, {24, 30, false}, {47, 38, false}, {8, 61, true},
    {60, 57, false}, {19, 82, false}, {50, 80, true}, {33, 69, false}, {40, 19, false},
};

}  // namespace

Canvas DrawBackgroundTile() {
    const TitlePalette& p = Palette();
    const std::uint8_t sky = p.night.Step(3);
    const std::uint8_t line = p.night.Step(12);
    Canvas c(TILE_WIDTH, TILE_HEIGHT, sky);

    const double halfW = TILE_WIDTH / 2.0;
    const double halfH = TILE_HEIGHT / 2.0;
    for (int y = 0; y < TILE_HEIGHT; ++y) {
        for (int x = 0; x < TILE_WIDTH; ++x) {
            const double d = std::fabs(x + 0.5 - halfW) / halfW + std::fabs(y + 0.5 - halfH) / halfH;
            if (std::fabs(d - 1.0) < 0.018) c.Set(x, y, line);
        }
    }

    for (const Star& s : SMALL_STARS) {
        c.Set(s.x, s.y, s.bright ? p.vellum.Step(29) : p.night.Step(22));
        if (s.bright) {
            c.Set(s.x - 1, s.y, p.night.Step(22));
            c.Set(s.x + 1, s.y, p.night.Step(22));
            c.Set(s.x, s.y - 1, p.night.Step(22));
            c.Set(s.x, s.y + 1, p.night.Step(22));
        }
    }

    // The centre star: four gold rays round a pale core.
    const int cx = TILE_WIDTH / 2;
    const int cy = TILE_HEIGHT / 2;
    for (int r = 1; r <= 4; ++r) {
        const std::uint8_t ray = (r <= 2) ? p.gold.Step(20) : p.gold.Step(12);
        c.Set(cx - r, cy, ray);
        c.Set(cx + r, cy, ray);
        c.Set(cx, cy - r, ray);
        c.Set(cx, cy + r, ray);
    }
    c.Set(cx - 1, cy - 1, p.gold.Step(12));
    c.Set(cx + 1, cy - 1, p.gold.Step(12));
    c.Set(cx - 1, cy + 1, p.gold.Step(12));
    c.Set(cx + 1, cy + 1, p.gold.Step(12));
    c.Set(cx, cy, p.vellum.Step(29));
    return c;
}

}  // namespace title_art
