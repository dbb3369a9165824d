// surface.h: a rectangle of device pixels, the storage behind the screen and behind every bitmap.
// A pixel value means what the format says: an index into the system palette (palette device),
// an index into the VGA colours (16-colour device), 0x00RRGGBB (true colour) or 0/1 (monochrome).
// Indexed formats keep one byte a pixel, so a palette change recolours them when they are shown.
// Invariants: pixel storage always holds width x height values; writes outside are ignored; the
// change count grows with every write that lands (a presenter repaints only when it moved).
// Elsewhere: what a value looks like (screen.cpp), clipping (clip_region.h), raster ops (raster_op.h).
#pragma once

#include <cstdint>
#include <vector>

namespace platform::gdi {

enum class PixelFormat { SystemIndex8, Vga4, Rgb24, Mono1 };

int BitsPerPixel(PixelFormat format);
// The value with every bit of the format set (white on every device).
std::uint32_t PixelMask(PixelFormat format);

class Surface {
public:
    Surface(PixelFormat format, int width, int height);

    PixelFormat Format() const { return m_format; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    std::uint32_t Get(int x, int y) const;
    // Row y (0 <= y < Height()) as stored, for fast read-out: one byte a pixel for the indexed
    // formats, one 0x00RRGGBB word for Rgb24; nullptr when the format is stored the other way.
    const std::uint8_t* IndexRow(int y) const;
    const std::uint32_t* RgbRow(int y) const;
    void Set(int x, int y, std::uint32_t value);
    // Sets count pixels of row y from x on, as that many Set calls would (one change, not count).
    void StoreRow(int x, int y, const std::uint32_t* values, int count);
    // The same with the value of indices[i] for pixel i (a row of an 8-bit bitmap through its
    // colour table), in one pass: `words` are the 256 values for Rgb24, `bytes` (already masked)
    // the 256 for the indexed formats.
    void StoreIndexedRow(int x, int y, const std::uint8_t* indices, int count, const std::uint32_t* words,
                         const std::uint8_t* bytes);
    // The same from blue, green, red triples; Rgb24 only (other formats change nothing).
    void StoreBgrRow(int x, int y, const std::uint8_t* bgr, int count);
    // The same from values already of the format, one byte each; indexed formats only.
    void CopyIndexRow(int x, int y, const std::uint8_t* values, int count);
    // Fills [left, right) x [top, bottom), clipped to the surface.
    void Fill(int left, int top, int right, int bottom, std::uint32_t value);
    std::uint64_t Changes() const { return m_changes; }

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    // The part of count pixels of row y from x on that lies on the surface: its first pixel,
    // how many, and where in the given values it begins; false when none does.
    bool ClipRow(int x, int y, int count, std::size_t& at, std::size_t& n, std::size_t& skip) const;

    PixelFormat m_format;
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_index;  // indexed formats
    std::vector<std::uint32_t> m_rgb;   // Rgb24
    std::uint64_t m_changes = 0;
};

}  // namespace platform::gdi
