// player_icon.h: korivan-player's icon, in the demo title's night-sky art: a deep sky over the
// vale's hills, a crescent moon, the bright four-rayed star of StarVALE and a scatter of faint
// ones. Painted in proportion to its size, so each size shows the same picture.
// Elsewhere: the brushes (tools/demo_pictures/sky_brushes.h); writing the PNG files (main.cpp).
#pragma once

#include "tools/demo_pictures/painting.h"

namespace player_icon {

// A square picture `size` pixels across (at least 16).
demo_pictures::Painting PaintIcon(int size);

}  // namespace player_icon
