// rle8_encoder.h: a picture as one whole frame of Microsoft RLE 8 (BI_RLE8), rows bottom-up:
// runs of one index as (count, index); stretches of 3 to 255 differing indices as absolute runs
// (0, count, the indices, a pad byte to an even length); (0, 0) ends each row but the last, and
// (0, 1) ends the last row and the frame.
// It draws every pixel, never skipping with a delta, so each frame is a key frame on its own.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/videos/test_picture.h"

namespace videos {

// Nothing when the picture is not whole.
std::optional<std::vector<std::uint8_t>> EncodeRle8(const Picture& picture);

}  // namespace videos
