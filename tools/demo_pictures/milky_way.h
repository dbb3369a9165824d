// milky_way.h: MILKYWAY.GIF, the band of the Milky Way crossing the sky from the lower left to
// the upper right, dense with stars and split by dust lanes, above the dark rolling hills of the
// vale. 640 x 480, stored interlaced, its own table of 256 entries holding 236 colours.
#pragma once

#include "tools/demo_pictures/indexed_picture.h"

namespace demo_pictures {

constexpr int MILKY_WAY_WIDTH = 640;
constexpr int MILKY_WAY_HEIGHT = 480;
constexpr int MILKY_WAY_COLOURS = 236;
constexpr int MILKY_WAY_TABLE_SIZE = 256;

IndexedPicture PaintMilkyWay();

}  // namespace demo_pictures
