// glyph_text.h: lettering drawn onto a canvas with FreeType, anti-aliased into the title palette.
// Each covered pixel becomes the palette entry nearest to the ink blended over what lies beneath
// in proportion to the glyph's coverage; the result depends only on the font file and the text.
// Elsewhere: the palette (title_palette.h), the picture that uses it (title_picture.cpp).
#pragma once

#include <memory>
#include <string>

#include "tools/title_art/canvas.h"
#include "tools/title_art/title_palette.h"

namespace title_art {

class GlyphFont {
public:
    // nullptr when the file cannot be opened as a font.
    static std::unique_ptr<GlyphFont> Open(const std::string& path, int pixelHeight);
    ~GlyphFont();
    GlyphFont(const GlyphFont&) = delete;
    GlyphFont& operator=(const GlyphFont&) = delete;

    // The advance of the whole text in pixels, kerning included.
    int Measure(const std::string& text);
    // Draws the text with its baseline at y, starting at x.
    void Draw(Canvas& canvas, int x, int baseline, const std::string& text, Rgb ink);

private:
    struct Library;
    explicit GlyphFont(std::unique_ptr<Library> library);
    std::unique_ptr<Library> m_library;
};

}  // namespace title_art
