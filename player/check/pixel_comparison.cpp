// pixel_comparison.cpp: both walks go through PixelStep, so that the count and the picture always
// agree on which pixels changed.
#include "player/check/pixel_comparison.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace player {

namespace {

using platform::gdi::ScreenImage;

// In the channel order of the rgb bytes, since DifferencePicture indexes both with the same c.
constexpr std::uint8_t MARK[3] = {255, 0, 255};
constexpr int DIMMING = 3;

// The most any channel of pixel `index` moved.
int PixelStep(const ScreenImage& expected, const ScreenImage& actual, std::size_t index) {
    int step = 0;
    for (std::size_t c = 0; c < 3; ++c)
        step = std::max(step, std::abs(expected.rgb[index * 3 + c] - actual.rgb[index * 3 + c]));
    return step;
}

// Each side is widened before the multiplication, so the product is not computed in int.
std::size_t PixelCount(const ScreenImage& image) {
    return static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
}

}  // namespace

PixelComparison ComparePixels(const ScreenImage& expected, const ScreenImage& actual, int channelTolerance) {
    // Both walks index the two images by the size of `actual`. An assert is gone in builds with
    // NDEBUG, so the caller has to compare the sizes first, as ShotComparer does.
    assert(expected.width == actual.width && expected.height == actual.height);
    PixelComparison result;
    for (std::size_t i = 0; i < PixelCount(actual); ++i) {
        int step = PixelStep(expected, actual, i);
        if (step <= channelTolerance) continue;
        // The count is still zero only at the first changed pixel. At width 640, i = 1300 gives x
        // = 20 and y = 2.
        if (result.changedPixels++ == 0) {
            result.firstX = static_cast<int>(i % static_cast<std::size_t>(actual.width));
            result.firstY = static_cast<int>(i / static_cast<std::size_t>(actual.width));
        }
        result.largestStep = std::max(result.largestStep, step);
    }
    return result;
}

ScreenImage DifferencePicture(const ScreenImage& expected, const ScreenImage& actual, int channelTolerance) {
    assert(expected.width == actual.width && expected.height == actual.height);
    // Starts as a copy of `actual` and is changed in place; PixelStep goes on reading the
    // untouched original. An unchanged channel of 200 becomes 66.
    ScreenImage picture{actual.width, actual.height, actual.rgb};
    for (std::size_t i = 0; i < PixelCount(actual); ++i) {
        bool changed = PixelStep(expected, actual, i) > channelTolerance;
        for (std::size_t c = 0; c < 3; ++c) {
            std::uint8_t& channel = picture.rgb[i * 3 + c];
            channel = changed ? MARK[c] : static_cast<std::uint8_t>(channel / DIMMING);
        }
    }
    return picture;
}

}  // namespace player
