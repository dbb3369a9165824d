// ordered_dither.h: a painting turned into table indices. Each pixel is nudged lighter or darker
// by a 4 x 4 ordered dither (Bayer) pattern before its nearest entry is taken, so a slow gradient
// between two entries becomes a fine, even mix of both instead of a band; `spread` is the size of
// the nudge in channel levels (0: plain nearest colour, for crisp lines and lettering).
// Elsewhere: the table (colour_table.h).
#pragma once

#include <vector>

#include "tools/demo_pictures/colour.h"
#include "tools/demo_pictures/indexed_picture.h"
#include "tools/demo_pictures/painting.h"

namespace demo_pictures {

IndexedPicture MapToTable(const Painting& painting, std::vector<Rgb> table, double spread);

}  // namespace demo_pictures
