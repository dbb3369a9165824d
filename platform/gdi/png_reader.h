// png_reader.h: a PNG read back as red, green, blue bytes, whatever its kind (indexed, grey, RGB,
// with alpha or 16 bits), with libpng, from bytes already in memory: the player compares the
// screenshots of two runs, and tests read what the screen showed. The bytes come from outside,
// so pictures over MAX_PNG_SIDE a side are refused before anything is allocated for them.
// Elsewhere: writing them (png_writer.h).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/gdi/screen_access.h"

namespace platform::gdi {

// Far beyond any screen the machine has, small enough that a picture's bytes stay in memory.
constexpr int MAX_PNG_SIDE = 4096;

// False, with why in `error`, for bytes that are not a whole PNG of at most MAX_PNG_SIDE a side.
bool ReadPngAsRgb(std::span<const std::uint8_t> bytes, ScreenImage& out, std::string& error);

}  // namespace platform::gdi
