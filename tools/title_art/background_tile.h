// background_tile.h: the tile laid over the large panels as they go away: a patch of night sky
// crossed by a faint diamond lattice with a gold star at its centre and a few small stars.
// Invariant: it repeats without seams (the lattice meets itself at the edges and no star
// touches an edge).
// Elsewhere: the colours (title_palette.h).
#pragma once

#include "tools/title_art/canvas.h"

namespace title_art {

constexpr int TILE_WIDTH = 68;
constexpr int TILE_HEIGHT = 95;

Canvas DrawBackgroundTile();

}  // namespace title_art
