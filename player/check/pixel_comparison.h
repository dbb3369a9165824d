// pixel_comparison.h: two screenshots of the same size compared pixel for pixel, and the picture
// that shows where they differ. A pixel is changed when any of its channels moved by more than
// the channel tolerance (0: any step at all).
#pragma once

#include <cstdint>

#include "platform/gdi/screen_access.h"

namespace player {

struct PixelComparison {
    std::uint64_t changedPixels = 0;
    int largestStep = 0;           // the most any channel of a changed pixel moved
    int firstX = -1, firstY = -1;  // the first changed pixel, row by row
};

// `expected` and `actual` are of the same size.
PixelComparison ComparePixels(const platform::gdi::ScreenImage& expected, const platform::gdi::ScreenImage& actual,
                              int channelTolerance);

// `actual` dimmed to a third, each changed pixel in bright magenta over it.
platform::gdi::ScreenImage DifferencePicture(const platform::gdi::ScreenImage& expected,
                                             const platform::gdi::ScreenImage& actual, int channelTolerance);

}  // namespace player
