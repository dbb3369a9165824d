// gif_file.h: an indexed picture as a complete GIF89a file: the logical screen, the picture's
// own colour table as the global table, one image covering the screen (rows in order, or in the
// four passes of an interlaced image), its LZW data in sub-blocks, and the trailer.
// Elsewhere: the compression (lzw_encoder.h), the BMP form (bmp_file.h).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/demo_pictures/indexed_picture.h"

namespace demo_pictures {

enum class RowOrder { Sequential, Interlaced };

// Nothing when the picture is not whole, its size does not fit the format's 16-bit fields, or its
// table is not 2 to 256 entries, a power of two.
std::optional<std::vector<std::uint8_t>> EncodeGif(const IndexedPicture& picture, RowOrder order);

}  // namespace demo_pictures
