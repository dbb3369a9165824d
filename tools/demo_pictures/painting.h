// painting.h: a picture being painted in full colour, top row first, before it takes its colour
// table. Every write outside the picture is dropped, so brushes may run past the edges.
// Elsewhere: the brushes (sky_brushes.h), the colour table and the mapping to it (colour_table.h,
// ordered_dither.h).
#pragma once

#include <cstddef>
#include <vector>

#include "tools/demo_pictures/colour.h"

namespace demo_pictures {

class Painting {
public:
    Painting(int width, int height, Colour fill);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Outside the picture: black.
    Colour At(int x, int y) const;
    void Set(int x, int y, Colour colour);
    // Light added on top of what is there, as stars and glowing gas add up.
    void Add(int x, int y, Colour light);
    // `colour` laid over what is there with opacity `alpha` (0..1), as ink or a silhouette is.
    void Blend(int x, int y, Colour colour, double alpha);

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    std::size_t Offset(int x, int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x); }

    int m_width;
    int m_height;
    std::vector<Colour> m_pixels;
};

}  // namespace demo_pictures
