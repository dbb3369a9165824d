// lettering.h: text laid onto a painting with FreeType: each glyph's anti-aliased coverage is the
// opacity of the ink over what lies beneath. Text is Latin-1, one byte a character.
// The result depends only on the font file, the size and the text.
// Elsewhere: the pictures that letter (nebula.cpp, sky_chart.cpp).
#pragma once

#include <memory>
#include <string>

#include "tools/demo_pictures/painting.h"

namespace demo_pictures {

class Lettering {
public:
    // nullptr when the file cannot be opened as a scalable font.
    static std::unique_ptr<Lettering> Open(const std::string& fontPath);
    ~Lettering();
    Lettering(const Lettering&) = delete;
    Lettering& operator=(const Lettering&) = delete;

    // The advance of the whole text in pixels at this pixel height, kerning included.
    int Measure(const std::string& text, int pixelHeight);
    // Draws the text with its baseline at y, starting at x.
    void Draw(Painting& painting, int x, int baseline, const std::string& text, int pixelHeight, Colour ink);

private:
    struct Face;
    explicit Lettering(std::unique_ptr<Face> face);
    bool SetSize(int pixelHeight);
    std::unique_ptr<Face> m_face;
};

}  // namespace demo_pictures
