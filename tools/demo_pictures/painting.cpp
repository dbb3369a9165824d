// painting.cpp: the full-colour picture's clipped pixel operations; Inside is the one check.
#include "tools/demo_pictures/painting.h"

namespace demo_pictures {

// Width and height must not be negative: the cast to size_t would turn one into a huge pixel
// count.
Painting::Painting(int width, int height, Colour fill)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

Colour Painting::At(int x, int y) const { return Inside(x, y) ? m_pixels[Offset(x, y)] : Colour{}; }

void Painting::Set(int x, int y, Colour colour) {
    if (Inside(x, y)) m_pixels[Offset(x, y)] = colour;
}

void Painting::Add(int x, int y, Colour light) {
    // Inside has to pass before Offset is used: x = -1 on row 1 would otherwise land on the last
    // pixel of row 0.
    if (Inside(x, y)) m_pixels[Offset(x, y)] = m_pixels[Offset(x, y)] + light;
}

void Painting::Blend(int x, int y, Colour colour, double alpha) {
    if (Inside(x, y)) m_pixels[Offset(x, y)] = Mix(m_pixels[Offset(x, y)], colour, alpha);
}

}  // namespace demo_pictures
