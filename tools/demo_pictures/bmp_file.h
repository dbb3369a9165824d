// bmp_file.h: an indexed picture as a complete BMP file: 14-byte file header, 40-byte
// information header, the picture's own colour table, uncompressed rows bottom-up, each padded
// to 4 bytes.
// Elsewhere: the GIF form (gif_file.h).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/demo_pictures/indexed_picture.h"

namespace demo_pictures {

// bitsPerPixel is 4 or 8. Nothing when the picture is not whole, or its table has more entries
// than the depth can index.
std::optional<std::vector<std::uint8_t>> EncodeBmp(const IndexedPicture& picture, int bitsPerPixel);

}  // namespace demo_pictures
