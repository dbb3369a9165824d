// bmp_file.h: a canvas as a complete BMP file: 14-byte file header, 40-byte information header,
// colour table, uncompressed rows bottom-up, each padded to 4 bytes.
// 8-bit files carry the whole title palette, so a pixel's value is its palette entry; 4-bit files
// carry the 16 colours of FourBitColours and each pixel becomes the nearest of them.
// Elsewhere: the palette (title_palette.h).
#pragma once

#include <string>

#include "tools/title_art/canvas.h"

namespace title_art {

enum class Depth { Four = 4, Eight = 8 };

[[nodiscard]] bool WriteBmpFile(const std::string& path, const Canvas& canvas, Depth depth);

}  // namespace title_art
