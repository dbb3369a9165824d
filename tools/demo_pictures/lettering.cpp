// lettering.cpp: one FreeType library and face for the font's lifetime; glyphs rendered one at a
// time in the normal 8-bit coverage mode, placed by their bearings and advances.
#include "tools/demo_pictures/lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace demo_pictures {
namespace {

// The pen's adjustment between two glyphs, in 26.6 units; 0 after no glyph or without kerning.
long KerningBetween(FT_Face face, FT_UInt previous, FT_UInt glyph) {
    // Glyph index 0 is both the starting value of `previous` and FreeType's missing glyph, so a
    // character the font lacks gets no kerning on either side.
    if (!previous || !glyph || !FT_HAS_KERNING(face)) return 0;
    FT_Vector kern{};
    FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &kern);
    return kern.x;
}

void LayGlyph(Painting& painting, const FT_GlyphSlot slot, int left, int top, Colour ink) {
    const FT_Bitmap& bitmap = slot->bitmap;
    // The indexing below needs rows stored top-down at one byte a pixel.
    if (bitmap.pitch < 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return;  // not the mode asked for
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        for (unsigned col = 0; col < bitmap.width; ++col) {
            // Rows are `pitch` bytes apart, which may be more than `width`.
            const int coverage = bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + col];
            if (coverage == 0) continue;
            painting.Blend(left + static_cast<int>(col), top + static_cast<int>(row), ink, coverage / 255.0);
        }
    }
}

}  // namespace

struct Lettering::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face goes first, because FT_Done_FreeType also destroys the library's remaining faces.
    // The null checks let Open return early with only part of this set up.
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

Lettering::Lettering(std::unique_ptr<Face> face) : m_face(std::move(face)) {}
// Defined here because unique_ptr needs the complete Face to delete it.
Lettering::~Lettering() = default;

std::unique_ptr<Lettering> Lettering::Open(const std::string& fontPath) {
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0) return nullptr;
    if (FT_New_Face(face->library, fontPath.c_str(), 0, &face->face) != 0) return nullptr;
    if (!FT_IS_SCALABLE(face->face)) return nullptr;
    return std::unique_ptr<Lettering>(new Lettering(std::move(face)));
}

bool Lettering::SetSize(int pixelHeight) {
    // A width of 0 means the same as the height. The size is state of the shared face, so Measure
    // and Draw each set it anew.
    return pixelHeight > 0 && FT_Set_Pixel_Sizes(m_face->face, 0, static_cast<FT_UInt>(pixelHeight)) == 0;
}

int Lettering::Measure(const std::string& text, int pixelHeight) {
    if (!SetSize(pixelHeight)) return 0;
    FT_Face face = m_face->face;
    long width = 0;
    FT_UInt previous = 0;
    // Unsigned, so that bytes above 127 don't turn negative; Latin-1 bytes equal their Unicode
    // code points.
    for (unsigned char ch : text) {
        const FT_UInt glyph = FT_Get_Char_Index(face, ch);
        width += KerningBetween(face, previous, glyph);
        if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) == 0) width += face->glyph->advance.x;
        previous = glyph;
    }
    // Advances add up in 64ths of a pixel and are cut to whole pixels only once: 1000 gives 15.
    return static_cast<int>(width >> 6);
}

void Lettering::Draw(Painting& painting, int x, int baseline, const std::string& text, int pixelHeight, Colour ink) {
    if (!SetSize(pixelHeight)) return;
    FT_Face face = m_face->face;
    long penX = static_cast<long>(x) << 6;
    FT_UInt previous = 0;
    for (unsigned char ch : text) {
        const FT_UInt glyph = FT_Get_Char_Index(face, ch);
        penX += KerningBetween(face, previous, glyph);
        previous = glyph;
        // A glyph that fails to load adds no advance, just as in Measure.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        // bitmap_top counts upwards from the baseline while rows count downwards: baseline 100 and
        // top 12 start the glyph at row 88.
        LayGlyph(painting, slot, static_cast<int>(penX >> 6) + slot->bitmap_left, baseline - slot->bitmap_top, ink);
        penX += slot->advance.x;
    }
}

}  // namespace demo_pictures
