// star_atlas.h: the stars the sky chart plots: the seven constellations it draws and names, each
// with its stars (equinox J2000 positions, rounded; visual magnitudes) and the stick figure that
// joins them, and the other bright stars of the northern sky, plotted without lines.
// Elsewhere: the chart (sky_chart.cpp).
#pragma once

#include <span>
#include <utility>

namespace demo_pictures {

struct AtlasStar {
    double rightAscensionHours;
    double declinationDegrees;
    double magnitude;
};

struct Constellation {
    const char* name;
    std::span<const AtlasStar> stars;
    std::span<const std::pair<int, int>> figure;  // lines between stars, by their place in `stars`
    double labelDx, labelDy;  // where the name goes, from the middle of the stars, in pixels
};

std::span<const Constellation> Constellations();
std::span<const AtlasStar> OtherBrightStars();

}  // namespace demo_pictures
