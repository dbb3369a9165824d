// png_image.h: reading a PNG file back as plain RGB pixels, whatever its kind (indexed or RGB),
// through the platform's reader, so that tests can compare what two runs showed.
#pragma once

#include <filesystem>

#include "platform/gdi/png_reader.h"

namespace testsupport {

using RgbImage = platform::gdi::ScreenImage;

// False when the file cannot be read as a PNG.
bool ReadPngAsRgb(const std::filesystem::path& path, RgbImage& out);

}  // namespace testsupport
