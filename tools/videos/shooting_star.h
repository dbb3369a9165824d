// shooting_star.h: a meteor's streak as it is at one moment: a bright head and a tail trailing
// back along its straight path, fading to nothing at the tail's end, about a pixel wide and
// anti-aliased across. The tail never reaches back past where the meteor first lit up, so it
// grows out of the sky instead of appearing whole.
// Elsewhere: when it crosses (night_animation.cpp).
#pragma once

#include "tools/demo_pictures/chart_pen.h"
#include "tools/demo_pictures/painting.h"

namespace videos {

struct MeteorPath {
    demo_pictures::Point2 from, to;  // where it lights up and where it burns out
    double tailLength;               // as a fraction of the path
};

// The streak with its head `progress` (0..1) along the path, `light` at the head, added to the
// painting.
void AddMeteor(demo_pictures::Painting& painting, const MeteorPath& path, double progress, demo_pictures::Colour light);

}  // namespace videos
