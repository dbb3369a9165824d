// png_image.h: reading a PNG back as plain RGB pixels, whatever its kind (indexed or RGB), so
// that tests can compare what two runs showed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace testsupport {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // red, green, blue a pixel, rows top to bottom
};

// False when the file cannot be read as a PNG.
bool ReadPngAsRgb(const std::filesystem::path& path, RgbImage& out);

}  // namespace testsupport
