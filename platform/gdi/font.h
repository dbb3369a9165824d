// font.h: fonts: the LOGFONT a title asks for, the face it is matched to, glyphs and metrics.
// Every face name ("MS Sans Serif", "System", "Helv", any other) maps to one sans serif family:
// the bitmap Helvetica of the X11 100 and 75 dpi sets (character heights 8, 10, 11, 12, 14, 17,
// 18, 20, 24, 25, 34 pixels), which at 11 pixels is the 8-point dialog face of a 640 x 480 screen.
// Matching: weights above 550 take the bold face, others the regular one, so lighter and heavier
// weights look different. lfHeight < 0 asks for that character height (nearest strike, ties to the
// smaller), > 0 for a cell height (the tallest strike whose cell fits, else the smallest), 0 for
// 8 points. When no strike is within max(1, height / 8) pixels, or none is installed, DejaVu Sans
// is drawn at the exact size, unsmoothed. Italic is not drawn slanted; underline is drawn by text.cpp.
// With no font file at all, fonts still exist but draw nothing; the lack is logged once a machine.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/api/gdi_text.h"
#include "platform/gdi/gdi_object.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace platform::gdi {

struct Glyph {
    int advance = 0;
    int left = 0;  // from the pen position to the first column
    int top = 0;   // from the baseline up to the first row
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink;  // width x height, 1 where the glyph is drawn
};

// One face at one size.
class FontFace {
public:
    FontFace(FT_FaceRec_* face, int bold);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int Ascent() const { return m_ascent; }
    int Descent() const { return m_descent; }
    int CharHeight() const { return m_charHeight; }
    int CellHeight() const { return m_ascent + m_descent; }
    int Weight() const { return m_weight; }
    // A character of the Windows (1252) code page.
    const Glyph& GlyphOf(unsigned char c);
    int AverageWidth();
    int MaxWidth();

private:
    FT_FaceRec_* m_face;
    int m_ascent = 0;
    int m_descent = 0;
    int m_charHeight = 0;
    int m_weight = 400;
    std::map<unsigned char, Glyph> m_glyphs;
};

class FontLibrary {
public:
    explicit FontLibrary(std::vector<std::filesystem::path> folders);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face `font` is drawn with; nullptr when no font file could be found or loaded.
    FontFace* Resolve(const LOGFONT& font, int logPixelsY);

private:
    struct Strike {
        std::filesystem::path file;
        int charHeight;
        int cellHeight;
    };
    void LoadCatalogue();
    FontFace* Open(const std::filesystem::path& file, int pixelHeight, bool bold, bool fixedSize);

    std::vector<std::filesystem::path> m_folders;
    FT_LibraryRec_* m_library = nullptr;
    bool m_catalogued = false;
    std::vector<Strike> m_strikes[2];         // [bold]
    std::filesystem::path m_scalable[2];      // [bold]; empty when absent
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> m_faces;
};

class Font : public GdiObject {
public:
    explicit Font(const LOGFONT& logfont) : GdiObject(ObjectKind::Font), m_logfont(logfont) {}
    const LOGFONT& LogFont() const { return m_logfont; }
    // Resolved once, on first use.
    FontFace* Face(FontLibrary& library, int logPixelsY);

private:
    LOGFONT m_logfont;
    FontFace* m_face = nullptr;
    bool m_resolved = false;
};

}  // namespace platform::gdi
