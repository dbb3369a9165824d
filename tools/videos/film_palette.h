// film_palette.h: one colour table for the whole of a film, fitted to the colours of all its
// frames, so that a palette display realises it once and shows every frame in it. Every pixel
// of every frame counts, the bright ones more (the moon, the lettering, the stars: few pixels,
// but where the eye goes), so that they win entries of their own beside the sky's shading.
// Colours are gathered in cells of 4 x 4 x 4 levels, each keeping the weighted mean of what fell
// in it: fine enough that a dark, slow gradient gets entries a level or two apart, few enough to
// fit quickly.
// Elsewhere: the mapping of a frame to the table (tools/demo_pictures/ordered_dither.h).
#pragma once

#include <vector>

#include "tools/demo_pictures/colour.h"
#include "tools/demo_pictures/painting.h"

namespace videos {

class FilmPalette {
public:
    void Add(const demo_pictures::Painting& frame);

    // At most `size` different colours (fewer when fewer were painted), dark to light: median cut
    // of the weighted colours, then rounds of k-means. Empty when nothing was added.
    std::vector<demo_pictures::Rgb> Fit(int size) const;

private:
    struct Cell {
        double r = 0, g = 0, b = 0;  // the weighted sums of the channels
        double weight = 0;
    };
    std::vector<Cell> m_cells = std::vector<Cell>(1 << 18);  // by the channels' high six bits, red first
};

}  // namespace videos
