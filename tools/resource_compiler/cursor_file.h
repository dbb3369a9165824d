// cursor_file.h: reading a .CUR file, the public cursor file layout (little-endian):
//   WORD reserved (0), WORD type (2), WORD count; count entries of 16 bytes:
//   BYTE width, BYTE height, BYTE colour count, BYTE reserved, WORD hot spot x, WORD hot spot y,
//   DWORD image size, DWORD image offset; each image a cursor bitmap (platform/user/cursor_format.h).
// The first 32 x 32 entry is taken; its image must be a valid two-colour cursor bitmap.
// Elsewhere: the resources made from it (resource_encoder.h).
#pragma once

#include <cstdint>
#include <vector>

namespace rc {

struct CursorFileImage {
    std::uint16_t hotSpotX = 0;
    std::uint16_t hotSpotY = 0;
    std::vector<std::uint8_t> bitmap;  // the image's bytes as the file holds them
};

// nullptr when the file gave a cursor, else the reason it did not.
[[nodiscard]] const char* ReadCursorFile(const std::vector<std::uint8_t>& file, CursorFileImage& out);

}  // namespace rc
