// canvas.h: a picture under construction, one palette entry per pixel, top row first.
// Invariants: pixels.size() == width * height; every write outside the picture is dropped, so
// drawing code may run past the edges.
// Elsewhere: what the entries mean (title_palette.h), writing it as a BMP file (bmp_file.cpp).
#pragma once

#include <cstdint>
#include <vector>

namespace title_art {

class Canvas {
public:
    Canvas(int width, int height, std::uint8_t fill);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Outside the picture: entry 0.
    std::uint8_t At(int x, int y) const;
    void Set(int x, int y, std::uint8_t entry);
    void FillRect(int x, int y, int width, int height, std::uint8_t entry);
    void HLine(int x0, int x1, int y, std::uint8_t entry);  // x0..x1 inclusive
    void VLine(int x, int y0, int y1, std::uint8_t entry);  // y0..y1 inclusive
    // Copies `source` with its top-left corner at (x, y).
    void Paste(const Canvas& source, int x, int y);

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace title_art
