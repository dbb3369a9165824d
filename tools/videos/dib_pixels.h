// dib_pixels.h: a picture as the pixels of an uncompressed DIB: rows bottom-up, each padded to a
// multiple of 4 bytes; 8 bits a pixel are palette indices, 16 bits RGB555 (little-endian, top bit
// clear), 24 bits blue, green, red.
// Elsewhere: the picture (test_picture.h); the file around them (avi_file.h).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/videos/test_picture.h"

namespace videos {

enum class DibDepth { Palettised = 8, Rgb555 = 16, Bgr = 24 };

// Nothing when the picture is not whole.
std::optional<std::vector<std::uint8_t>> DibPixels(const Picture& picture, DibDepth depth);

// A colour as RGB555: five bits a channel, the low bits of each dropped.
std::uint16_t Rgb555(Rgb colour);

}  // namespace videos
