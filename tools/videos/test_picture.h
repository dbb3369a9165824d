// test_picture.h: the picture every test video shows, as a function of its time, so that a test
// can say what any pixel of any frame must be:
// - the background is PALETTE[1 + min(5, floor(t * 3))], a new colour every third of a second;
// - a white 16 x 16 square has its top at y = 52 and its left edge at
//   x = (8 + 4 * floor(t * 15)) mod width, and is cut off at the frame's edges.
// The busy form, for the benchmark files, adds black diagonal stripes, 4 pixels in every 16, in
// the band from 2/3 to 5/6 of the height (below the square), sliding 2 pixels every 1/15 s, so
// every frame differs and the codecs have work to do.
// Invariant: every pixel is an index into PALETTE (8 entries: black, the six colours, white).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace videos {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

constexpr std::array<Rgb, 8> PALETTE = {{
    {0, 0, 0},
    {200, 40, 40},
    {40, 160, 60},
    {40, 60, 200},
    {220, 200, 40},
    {160, 40, 180},
    {40, 180, 190},
    {250, 250, 250},
}};

// Frame `index` of a video of `fps` frames a second shows time index / fps.
struct FrameTime {
    int index = 0;
    int fps = 15;
};

enum class Busy { No, Yes };

// One palette index a pixel, top row first. Whole when indices.size() == width * height and every
// index names an entry of PALETTE; PaintFrame's pictures always are, and the encoders refuse any
// other.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices;

    bool IsWhole() const {
        if (width <= 0 || height <= 0) return false;
        if (indices.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return false;
        return std::all_of(indices.begin(), indices.end(), [](std::uint8_t i) { return i < PALETTE.size(); });
    }

    std::uint8_t At(int x, int y) const {
        return indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
    Rgb ColourAt(int x, int y) const { return PALETTE[At(x, y)]; }
};

// The picture at that moment; an empty one, which is not whole, unless the width, height and
// frame rate are positive.
Picture PaintFrame(int width, int height, FrameTime time, Busy busy);

}  // namespace videos
