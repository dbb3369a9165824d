// sky_brushes.h: the strokes the night pictures share: vertical sky gradients, stars as soft
// points of light, the cross-shaped rays of the brightest, and hills as silhouettes below a ridge.
// Elsewhere: the pictures (nebula.cpp, moon.cpp, milky_way.cpp, comet.cpp, sky_chart.cpp).
#pragma once

#include <functional>
#include <vector>

#include "tools/demo_pictures/painting.h"

namespace demo_pictures {

// A colour at a height: a gradient's key.
struct SkyKey {
    double y;
    Colour colour;
};

// Fills the picture with straight shading between keys in order of y (flat beyond the ends).
void PaintSkyGradient(Painting& painting, const std::vector<SkyKey>& keys);

// A point of light centred at (x, y): a Gaussian of width `radius` (about a pixel for a faint
// star), `light` at its centre.
void AddStar(Painting& painting, double x, double y, double radius, Colour light);

// Four thin rays along the axes from (x, y), fading out over `length` pixels.
void AddCrossRays(Painting& painting, double x, double y, double length, Colour light);

// Lays `colour` over everything below the ridge y = ridge(x), the edge anti-aliased; `rimLight`
// brightens a few pixels under the ridge, where the sky's glow catches the hilltops.
void PaintHills(Painting& painting, const std::function<double(double)>& ridge, Colour colour, Colour rimLight);

}  // namespace demo_pictures
