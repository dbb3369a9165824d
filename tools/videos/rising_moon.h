// rising_moon.h: the full moon of the demo title's video, small enough to cross the sky in a few
// seconds: its seas where the real ones lie, the limb a little darker than the middle, the edge
// anti-aliased; warm gold while it is low and paler as it climbs; a soft halo of moonlight over
// the sky round it. It is painted anywhere between pixels, so it rises smoothly a fraction of a
// pixel a frame.
// Elsewhere: where and when it rises (night_animation.cpp).
#pragma once

#include "tools/demo_pictures/painting.h"

namespace videos {

struct MoonPlace {
    double x, y;     // the centre, in pixels
    double radius;   // in pixels
    double warmth;   // 1 just over the horizon, 0 high in the sky
};

// The halo, added to the sky (hills painted after it hide it, as they hide the moon).
void AddMoonlight(demo_pictures::Painting& painting, const MoonPlace& moon);

// The disc over whatever is there: stars behind it are hidden.
void PaintMoonDisc(demo_pictures::Painting& painting, const MoonPlace& moon);

}  // namespace videos
