// lzw_encoder.h: GIF's variable-width LZW compression of a run of pixel indices.
// The stream opens with a clear code, widens its codes as the table grows up to 12 bits, sends a
// clear code and starts afresh whenever the table is full, and ends with the end code. Bits are
// packed least significant first; the result is the bare stream, not yet cut into sub-blocks.
// Elsewhere: the file around it (gif_file.cpp).
#pragma once

#include <cstdint>
#include <vector>

namespace demo_pictures {

// minimumCodeSize is 2..8 and every index must be below 1 << minimumCodeSize (the caller's
// promise: gif_file.cpp derives both from the colour table).
std::vector<std::uint8_t> CompressLzw(const std::vector<std::uint8_t>& indices, int minimumCodeSize);

}  // namespace demo_pictures
