// canvas.cpp: the indexed picture and its clipped primitives.
// Every primitive goes through Set, the one place that checks coordinates.
// Elsewhere: shapes made of these primitives live with the pictures that use them.
#include "tools/title_art/canvas.h"

#include <algorithm>
#include <cstddef>

namespace title_art {

Canvas::Canvas(int width, int height, std::uint8_t fill)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

std::uint8_t Canvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)];
}

void Canvas::Set(int x, int y, std::uint8_t entry) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)] = entry;
}

void Canvas::FillRect(int x, int y, int width, int height, std::uint8_t entry) {
    for (int row = std::max(y, 0); row < std::min(y + height, m_height); ++row) {
        for (int col = std::max(x, 0); col < std::min(x + width, m_width); ++col) Set(col, row, entry);
    }
}

void Canvas::HLine(int x0, int x1, int y, std::uint8_t entry) {
    for (int x = x0; x <= x1; ++x) Set(x, y, entry);
}

void Canvas::VLine(int x, int y0, int y1, std::uint8_t entry) {
    for (int y = y0; y <= y1; ++y) Set(x, y, entry);
}

void Canvas::Paste(const Canvas& source, int x, int y) {
    for (int row = 0; row < source.Height(); ++row) {
        for (int col = 0; col < source.Width(); ++col) Set(x + col, y + row, source.At(col, row));
    }
}

}  // namespace title_art
