// font_files.h: finding the font files GDI draws with. Fonts come from Debian packages
// (xfonts-100dpi and xfonts-75dpi for the bitmap Helvetica, fonts-dejavu-core for the scalable
// fallback). Fontconfig says where fonts are on this computer: its font folders (the system's,
// the user's, any its configuration adds) and every folder below them; a wanted file is the
// first in those folders, in fontconfig's order, whose path ends with its tail
// ("100dpi/helvR08.pcf.gz"). Fontconfig's own list of fonts is not asked: Debian's
// configuration leaves bitmap fonts out of it (70-no-bitmaps.conf).
// Elsewhere: what is loaded from them (font.h).
#pragma once

#include <filesystem>
#include <vector>

namespace platform::gdi {

// The files found, regular [0] and bold [1]: the bitmap strikes (100 dpi, then 75 dpi, each from
// the smallest size up) and the scalable face (empty when absent).
struct FontCatalogue {
    std::vector<std::filesystem::path> strikes[2];
    std::filesystem::path scalable[2];

    bool Empty() const;
};

// Fontconfig's font folders, asked once a process: they do not change while it runs, and loading
// fontconfig's configuration takes tens of milliseconds. Empty when fontconfig knows none.
const std::vector<std::filesystem::path>& FontFolders();
// The catalogue of what `folders` hold; unreadable folders hold nothing.
FontCatalogue FindFontCatalogue(const std::vector<std::filesystem::path>& folders);

}  // namespace platform::gdi
