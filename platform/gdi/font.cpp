// font.cpp: loading faces with FreeType, matching LOGFONTs to them (rules in font.h) and rendering
// glyphs as one-bit images (FT_LOAD_TARGET_MONO: never smoothed). Faces are opened once per size
// and kept until the machine shuts down.
#include "platform/gdi/font.h"

#include <algorithm>
#include <cstdlib>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/base/windows_text.h"
#include "platform/core/system.h"
#include "platform/gdi/font_files.h"

namespace platform::gdi {

FontFace::FontFace(FT_FaceRec_* face, int bold) : m_face(face), m_weight(bold ? 700 : 400) {
    const FT_Size_Metrics& metrics = m_face->size->metrics;
    m_ascent = static_cast<int>((metrics.ascender + 63) >> 6);
    m_descent = static_cast<int>((-metrics.descender + 63) >> 6);
    m_charHeight = static_cast<int>(metrics.y_ppem);
}

FontFace::~FontFace() { FT_Done_Face(m_face); }

const Glyph& FontFace::GlyphOf(unsigned char c) {
    auto it = m_glyphs.find(c);
    if (it != m_glyphs.end()) return it->second;
    Glyph glyph;
    unsigned long code = base::UnicodeOfWindowsByte(c);
    FT_UInt index = code ? FT_Get_Char_Index(m_face, code) : 0;
    if (FT_Load_Glyph(m_face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0) {
        FT_GlyphSlot slot = m_face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.height = static_cast<int>(bitmap.rows);
        glyph.ink.assign(static_cast<std::size_t>(glyph.width) * glyph.height, 0);
        for (int y = 0; y < glyph.height; ++y) {
            const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
            for (int x = 0; x < glyph.width; ++x) {
                bool on = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) != 0
                                                                  : row[x] >= 128;
                glyph.ink[static_cast<std::size_t>(y) * glyph.width + x] = on ? 1 : 0;
            }
        }
    }
    return m_glyphs.emplace(c, std::move(glyph)).first->second;
}

int FontFace::AverageWidth() {
    int total = 0;
    for (int c = 'a'; c <= 'z'; ++c) total += GlyphOf(static_cast<unsigned char>(c)).advance;
    for (int c = 'A'; c <= 'Z'; ++c) total += GlyphOf(static_cast<unsigned char>(c)).advance;
    return (total + 26) / 52;
}

int FontFace::MaxWidth() {
    int widest = 0;
    for (int c = 32; c < 256; ++c) widest = std::max(widest, GlyphOf(static_cast<unsigned char>(c)).advance);
    return widest;
}

FontLibrary::FontLibrary(std::vector<std::filesystem::path> folders) : m_folders(std::move(folders)) {}

FontLibrary::~FontLibrary() {
    m_faces.clear();
    if (m_library) FT_Done_FreeType(m_library);
}

void FontLibrary::LoadCatalogue() {
    m_catalogued = true;
    if (FT_Init_FreeType(&m_library) != 0) {
        m_library = nullptr;
        Sys().Log().Error("GDI: FreeType could not be started; text will not be drawn");
        return;
    }
    FontCatalogue catalogue = FindFontCatalogue(m_folders);
    for (int bold = 0; bold < 2; ++bold) {
        for (const std::filesystem::path& file : catalogue.strikes[bold]) {
            FontFace* face = Open(file, 0, bold != 0, true);
            if (face) m_strikes[bold].push_back(Strike{file, face->CharHeight(), face->CellHeight()});
        }
        m_scalable[bold] = catalogue.scalable[bold];
    }
    if (m_strikes[0].empty() && m_strikes[1].empty() && m_scalable[0].empty() && m_scalable[1].empty()) {
        Sys().Log().Error("GDI: no font files found (install xfonts-100dpi, xfonts-75dpi or fonts-dejavu-core); "
                          "text will not be drawn");
    }
}

FontFace* FontLibrary::Open(const std::filesystem::path& file, int pixelHeight, bool bold, bool fixedSize) {
    auto key = std::make_pair(file.string(), fixedSize ? 0 : pixelHeight);
    auto it = m_faces.find(key);
    if (it != m_faces.end()) return it->second.get();
    FT_Face face = nullptr;
    if (FT_New_Face(m_library, file.c_str(), 0, &face) != 0) return nullptr;
    bool ok = fixedSize ? (face->num_fixed_sizes > 0 && FT_Select_Size(face, 0) == 0)
                        : FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelHeight)) == 0;
    if (!ok || FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    auto loaded = std::make_unique<FontFace>(face, bold ? 1 : 0);
    FontFace* result = loaded.get();
    m_faces.emplace(key, std::move(loaded));
    return result;
}

FontFace* FontLibrary::Resolve(const LOGFONT& font, int logPixelsY) {
    if (!m_catalogued) LoadCatalogue();
    if (m_library == nullptr) return nullptr;
    int bold = font.lfWeight > 550 ? 1 : 0;
    if (m_strikes[bold].empty() && m_scalable[bold].empty()) bold = 1 - bold;

    bool byCell = font.lfHeight > 0;
    int wanted = font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
    if (font.lfHeight == 0) wanted = (8 * logPixelsY + 36) / 72;
    wanted = std::clamp(wanted, 1, 1000);
    int tolerance = std::max(1, wanted / 8);

    const Strike* best = nullptr;
    for (const Strike& s : m_strikes[bold]) {
        if (byCell) {
            bool fits = s.cellHeight <= wanted;
            bool bestFits = best && best->cellHeight <= wanted;
            if (!best || (fits && !bestFits) || (fits && s.cellHeight > best->cellHeight) ||
                (!fits && !bestFits && s.cellHeight < best->cellHeight)) {
                best = &s;
            }
        } else {
            int d = std::abs(s.charHeight - wanted);
            int bestD = best ? std::abs(best->charHeight - wanted) : 0;
            if (!best || d < bestD || (d == bestD && s.charHeight < best->charHeight)) best = &s;
        }
    }
    bool close = best && (byCell ? best->cellHeight <= wanted && wanted - best->cellHeight <= tolerance
                                 : std::abs(best->charHeight - wanted) <= tolerance);
    if (close || (best && m_scalable[bold].empty())) return Open(best->file, 0, bold != 0, true);
    if (m_scalable[bold].empty()) return nullptr;
    int pixelHeight = wanted;
    if (byCell) {
        // A cell of `wanted` pixels: scale the face's ascender-to-descender span to it.
        FontFace* probe = Open(m_scalable[bold], 100, bold != 0, false);
        if (probe && probe->CellHeight() > 0) pixelHeight = std::max(1, wanted * 100 / probe->CellHeight());
    }
    return Open(m_scalable[bold], pixelHeight, bold != 0, false);
}

FontFace* Font::Face(FontLibrary& library, int logPixelsY) {
    if (!m_resolved) {
        m_face = library.Resolve(m_logfont, logPixelsY);
        m_resolved = true;
    }
    return m_face;
}

}  // namespace platform::gdi
