// png_writer.h: writing an image as a PNG file with libpng: 8-bit indexed with its palette, or
// 8-bit RGB, into a file the caller opened for writing (and closes: so a caller decides how a
// file is made, the player beneath its output folder without following links). Failures (disk
// full, libpng error) answer false and leave no promise about the file's contents.
// Elsewhere: what the screen looks like (screen_access.h).
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/gdi/colour.h"

namespace platform::gdi {

// `indices` holds width x height palette indices, rows top to bottom.
bool WriteIndexedPng(std::FILE* file, int width, int height, const std::vector<std::uint8_t>& indices,
                     const std::array<Rgb, 256>& palette);
// `rgb` holds width x height red, green, blue triples, rows top to bottom.
bool WriteRgbPng(std::FILE* file, int width, int height, const std::vector<std::uint8_t>& rgb);

}  // namespace platform::gdi
