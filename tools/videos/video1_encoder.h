// video1_encoder.h: a picture as one whole frame of Microsoft Video 1 in its 8-bit palettised
// form ('CRAM', 8 bits a pixel). The frame is cut into 4 x 4 blocks, sent from the bottom row of
// blocks up and left to right; a block of one index is (index, 0x80); a block of two is a 16-bit
// little-endian mask, one bit a pixel from the block's bottom row up, left to right, lowest bit
// first, a set bit for the first index and a clear one for the second, then the two indices. The
// mask's top bit must be clear, so the block's last pixel always takes the second index. Every
// block is drawn, none skipped, so each frame is a key frame on its own.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/videos/test_picture.h"

namespace videos {

// Nothing when the picture is not whole, its width or height is not a multiple of 4, or a block
// holds more than two indices (the four-quadrant code, which would carry up to eight, is not
// written).
std::optional<std::vector<std::uint8_t>> EncodeVideo1Palettised(const Picture& picture);

}  // namespace videos
