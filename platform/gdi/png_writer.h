// png_writer.h: writing an image as a PNG file with libpng: 8-bit indexed with its palette, or
// 8-bit RGB. Failures (folder missing, disk full, libpng error) answer false and leave no promise
// about the file's contents.
// Elsewhere: what the screen looks like (screen_access.h).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/gdi/colour.h"

namespace platform::gdi {

// `indices` holds width x height palette indices, rows top to bottom.
bool WriteIndexedPng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& indices,
                     const std::array<Rgb, 256>& palette);
// `rgb` holds width x height red, green, blue triples, rows top to bottom.
bool WriteRgbPng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgb);

}  // namespace platform::gdi
