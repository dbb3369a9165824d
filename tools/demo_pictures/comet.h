// comet.h: COMET.GIF, a comet low in a dusk sky, its long curved tail of light blue and white
// sweeping up away from the sunken sun; the sky shades from violet above to a warm glow at the
// horizon behind dark hills. 576 x 432, stored in row order, its own table of 64 colours.
#pragma once

#include "tools/demo_pictures/indexed_picture.h"

namespace demo_pictures {

constexpr int COMET_WIDTH = 576;
constexpr int COMET_HEIGHT = 432;
constexpr int COMET_COLOURS = 64;

IndexedPicture PaintComet();

}  // namespace demo_pictures
