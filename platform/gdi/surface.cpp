// surface.cpp: pixel storage for the screen and bitmaps, one byte a pixel for indexed formats and
// one 32-bit word for true colour; every access is bounds-checked.
#include "platform/gdi/surface.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/gdi/pixel_rows.h"

namespace platform::gdi {

namespace {

// Each index's word in a table of 256, masked: eight indices loaded at once, so that the loop
// does the table's loads and the stores and little else.
void MapWords(const std::uint8_t* __restrict in, const std::uint32_t* words, std::uint32_t mask,
              std::uint32_t* __restrict out, std::size_t count) {
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, in + i, sizeof eight);
        for (int k = 0; k < 8; ++k) out[i + k] = words[(eight >> (8 * k)) & 0xFF] & mask;
    }
    for (; i < count; ++i) out[i] = words[in[i]] & mask;
}

}  // namespace

int BitsPerPixel(PixelFormat format) {
    switch (format) {
    case PixelFormat::SystemIndex8: return 8;
    case PixelFormat::Vga4: return 4;
    case PixelFormat::Rgb24: return 24;
    case PixelFormat::Mono1: return 1;
    }
    return 8;
}

std::uint32_t PixelMask(PixelFormat format) {
    switch (format) {
    case PixelFormat::SystemIndex8: return 0xFF;
    case PixelFormat::Vga4: return 0x0F;
    case PixelFormat::Rgb24: return 0xFFFFFF;
    case PixelFormat::Mono1: return 0x01;
    }
    return 0xFF;
}

Surface::Surface(PixelFormat format, int width, int height)
    : m_format(format), m_width(std::max(width, 0)), m_height(std::max(height, 0)) {
    std::size_t count = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    if (format == PixelFormat::Rgb24) {
        m_rgb.assign(count, 0);
    } else {
        m_index.assign(count, 0);
    }
}

std::uint32_t Surface::Get(int x, int y) const {
    if (!Inside(x, y)) return 0;
    std::size_t at = static_cast<std::size_t>(y) * m_width + x;
    return m_format == PixelFormat::Rgb24 ? m_rgb[at] : m_index[at];
}

const std::uint8_t* Surface::IndexRow(int y) const {
    if (m_index.empty() || y < 0 || y >= m_height) return nullptr;
    return m_index.data() + static_cast<std::size_t>(y) * m_width;
}

const std::uint32_t* Surface::RgbRow(int y) const {
    if (m_rgb.empty() || y < 0 || y >= m_height) return nullptr;
    return m_rgb.data() + static_cast<std::size_t>(y) * m_width;
}

void Surface::Set(int x, int y, std::uint32_t value) {
    if (!Inside(x, y)) return;
    std::size_t at = static_cast<std::size_t>(y) * m_width + x;
    value &= PixelMask(m_format);
    ++m_changes;
    if (m_format == PixelFormat::Rgb24) {
        m_rgb[at] = value;
    } else {
        m_index[at] = static_cast<std::uint8_t>(value);
    }
}

bool Surface::ClipRow(int x, int y, int count, std::size_t& at, std::size_t& n, std::size_t& skip) const {
    if (y < 0 || y >= m_height) return false;
    int from = std::max(x, 0);
    int to = static_cast<int>(std::min<long long>(static_cast<long long>(x) + count, m_width));
    if (from >= to) return false;
    at = static_cast<std::size_t>(y) * m_width + from;
    n = static_cast<std::size_t>(to - from);
    skip = static_cast<std::size_t>(from - x);
    return true;
}

void Surface::StoreIndexedRow(int x, int y, const std::uint8_t* indices, int count, const std::uint32_t* words,
                              const std::uint8_t* bytes) {
    std::size_t at = 0, n = 0, skip = 0;
    if (!ClipRow(x, y, count, at, n, skip)) return;
    const std::uint8_t* __restrict in = indices + skip;
    ++m_changes;
    if (m_format == PixelFormat::Rgb24) {
        MapWords(in, words, PixelMask(m_format), m_rgb.data() + at, n);
        return;
    }
    MapBytes(in, bytes, m_index.data() + at, n);
}

void Surface::StoreBgrRow(int x, int y, const std::uint8_t* bgr, int count) {
    std::size_t at = 0, n = 0, skip = 0;
    if (m_format != PixelFormat::Rgb24 || !ClipRow(x, y, count, at, n, skip)) return;
    ++m_changes;
    BgrToWords(bgr + 3 * skip, m_rgb.data() + at, n);
}

void Surface::CopyIndexRow(int x, int y, const std::uint8_t* values, int count) {
    std::size_t at = 0, n = 0, skip = 0;
    if (m_index.empty() || !ClipRow(x, y, count, at, n, skip)) return;
    ++m_changes;
    std::memcpy(m_index.data() + at, values + skip, n);
}

void Surface::StoreRow(int x, int y, const std::uint32_t* values, int count) {
    std::size_t at = 0, n = 0, skip = 0;
    if (!ClipRow(x, y, count, at, n, skip)) return;
    const std::uint32_t mask = PixelMask(m_format);
    const std::uint32_t* in = values + skip;
    ++m_changes;
    if (m_format == PixelFormat::Rgb24) {
        std::uint32_t* out = m_rgb.data() + at;
        for (std::size_t i = 0; i < n; ++i) out[i] = in[i] & mask;
    } else {
        std::uint8_t* out = m_index.data() + at;
        for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(in[i] & mask);
    }
}

void Surface::Fill(int left, int top, int right, int bottom, std::uint32_t value) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, m_width);
    bottom = std::min(bottom, m_height);
    if (left >= right || top >= bottom) return;
    value &= PixelMask(m_format);
    ++m_changes;
    for (int y = top; y < bottom; ++y) {
        std::size_t row = static_cast<std::size_t>(y) * m_width;
        if (m_format == PixelFormat::Rgb24) {
            std::fill(m_rgb.begin() + row + left, m_rgb.begin() + row + right, value);
        } else {
            std::fill(m_index.begin() + row + left, m_index.begin() + row + right, static_cast<std::uint8_t>(value));
        }
    }
}

}  // namespace platform::gdi
