// test_picture.cpp: time is never held as a fraction of a second; the steps are counted in
// integers (index * 3 / fps rounds down as floor(t * 3) does), so the frame that starts a new
// colour is exactly on it, with no rounding to put it a frame late.
#include "tools/videos/test_picture.h"

#include <algorithm>

namespace videos {
namespace {

constexpr std::uint8_t BLACK = 0;
constexpr std::uint8_t WHITE = 7;
constexpr int SQUARE_SIDE = 16;
constexpr int SQUARE_TOP = 52;
constexpr int STRIPE_PERIOD = 16;
constexpr int STRIPE_WIDTH = 4;

void PaintSquare(Picture& picture, int left) {
    const int right = std::min(left + SQUARE_SIDE, picture.width);
    const int bottom = std::min(SQUARE_TOP + SQUARE_SIDE, picture.height);
    for (int y = SQUARE_TOP; y < bottom; ++y)
        for (int x = left; x < right; ++x) picture.indices[static_cast<std::size_t>(y * picture.width + x)] = WHITE;
}

// Stripes running up to the right through a band in the lower part of the frame.
void PaintStripes(Picture& picture, int step) {
    const int top = picture.height * 2 / 3;
    const int bottom = picture.height * 5 / 6;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < picture.width; ++x)
            if ((x + y + 2 * step) % STRIPE_PERIOD < STRIPE_WIDTH)
                picture.indices[static_cast<std::size_t>(y * picture.width + x)] = BLACK;
}

}  // namespace

Picture PaintFrame(int width, int height, FrameTime time, Busy busy) {
    if (width <= 0 || height <= 0 || time.fps <= 0) return {};
    const int colourStep = std::min(5, time.index * 3 / time.fps);
    const int squareStep = time.index * 15 / time.fps;
    Picture picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height),
                                                             static_cast<std::uint8_t>(1 + colourStep))};
    if (busy == Busy::Yes) PaintStripes(picture, squareStep);
    PaintSquare(picture, (8 + 4 * squareStep) % width);
    return picture;
}

}  // namespace videos
