// glyph_text.cpp: FreeType's library and face held for the font's lifetime; glyphs rendered in
// its normal (8-bit coverage) mode one at a time, placed by their bearings and advances.
// Elsewhere: nearest-colour matching (title_palette.cpp).
#include "tools/title_art/glyph_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

namespace title_art {

namespace {

// The pen's adjustment between two glyphs, in 26.6 units; 0 after no glyph or without kerning.
long KerningBetween(FT_Face face, FT_UInt previous, FT_UInt glyph) {
    if (!previous || !glyph || !FT_HAS_KERNING(face)) return 0;
    FT_Vector kern{};
    FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &kern);
    return kern.x;
}

}  // namespace

struct GlyphFont::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Library() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

GlyphFont::GlyphFont(std::unique_ptr<Library> library) : m_library(std::move(library)) {}
GlyphFont::~GlyphFont() = default;

std::unique_ptr<GlyphFont> GlyphFont::Open(const std::string& path, int pixelHeight) {
    auto lib = std::make_unique<Library>();
    if (FT_Init_FreeType(&lib->library) != 0) return nullptr;
    if (FT_New_Face(lib->library, path.c_str(), 0, &lib->face) != 0) return nullptr;
    if (FT_Set_Pixel_Sizes(lib->face, 0, static_cast<FT_UInt>(pixelHeight)) != 0) return nullptr;
    return std::unique_ptr<GlyphFont>(new GlyphFont(std::move(lib)));
}

int GlyphFont::Measure(const std::string& text) {
    FT_Face face = m_library->face;
    long width = 0;
    FT_UInt previous = 0;
    for (unsigned char ch : text) {
        FT_UInt glyph = FT_Get_Char_Index(face, ch);
        width += KerningBetween(face, previous, glyph);
        if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) == 0) width += face->glyph->advance.x;
        previous = glyph;
    }
    return static_cast<int>(width >> 6);
}

void GlyphFont::Draw(Canvas& canvas, int x, int baseline, const std::string& text, Rgb ink) {
    const TitlePalette& p = Palette();
    FT_Face face = m_library->face;
    long penX = static_cast<long>(x) << 6;
    FT_UInt previous = 0;
    for (unsigned char ch : text) {
        FT_UInt glyph = FT_Get_Char_Index(face, ch);
        penX += KerningBetween(face, previous, glyph);
        previous = glyph;
        if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        if (bitmap.pitch < 0) continue;  // normal rendering gives top-down rows; anything else is not ours
        const int left = static_cast<int>(penX >> 6) + slot->bitmap_left;
        const int top = baseline - slot->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const int coverage = bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + col];
                if (coverage == 0) continue;
                const int px = left + static_cast<int>(col);
                const int py = top + static_cast<int>(row);
                const Rgb under = p.colours[canvas.At(px, py)];
                const double a = coverage / 255.0;
                auto mix = [a](BYTE from, BYTE to) { return static_cast<BYTE>(std::lround(from + (to - from) * a)); };
                canvas.Set(px, py, p.Nearest(Rgb{mix(under.r, ink.r), mix(under.g, ink.g), mix(under.b, ink.b)}));
            }
        }
        penX += slot->advance.x;
    }
}

}  // namespace title_art
