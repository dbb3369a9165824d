// riff_palette_file.h: the title palette as a RIFF palette file ("RIFF", size, "PAL ", one "data"
// chunk holding a logical palette: version 0x0300, entry count 256, then red, green, blue and
// flags for each entry, all flags 0).
// Elsewhere: the colours (title_palette.h).
#pragma once

#include <string>

namespace title_art {

[[nodiscard]] bool WriteRiffPaletteFile(const std::string& path);

}  // namespace title_art
