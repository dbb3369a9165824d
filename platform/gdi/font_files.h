// font_files.h: finding the font files GDI draws with. Fonts come from Debian packages
// (xfonts-100dpi and xfonts-75dpi for the bitmap Helvetica, fonts-dejavu-core for the scalable
// fallback); they are found at run time by searching the standard font folders, /usr/share/fonts
// and /usr/local/share/fonts, for files whose path ends with the wanted tail ("100dpi/helvR08.pcf.gz").
// Elsewhere: what is loaded from them (font.h).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace platform::gdi {

std::vector<std::filesystem::path> StandardFontFolders();
// Tail -> the first file found under `folders` (in folder order) whose path ends with the tail.
// Tails not found are absent from the answer; unreadable folders are skipped.
std::map<std::string, std::filesystem::path> FindFontFiles(const std::vector<std::filesystem::path>& folders,
                                                           const std::vector<std::string>& tails);

}  // namespace platform::gdi
