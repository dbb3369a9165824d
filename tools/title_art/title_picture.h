// title_picture.h: the 640 x 480 opening picture: a night sky over the vale with its great star,
// rolling hills and a river, and in the middle a vellum scroll lettered "Vellum & Quill" above
// "StarVALE Demo" in sepia and deep red.
// Invariant: the same font files give the same picture, pixel for pixel (no clock, no unseeded
// randomness).
// Elsewhere: the lettering (glyph_text.h), the colours (title_palette.h).
#pragma once

#include <optional>
#include <string>

#include "tools/title_art/canvas.h"

namespace title_art {

constexpr int TITLE_WIDTH = 640;
constexpr int TITLE_HEIGHT = 480;

struct TitleFonts {
    std::string italic;  // the first line
    std::string bold;    // the title's name
};

// Nothing when a font cannot be opened.
std::optional<Canvas> DrawTitlePicture(const TitleFonts& fonts);

}  // namespace title_art
