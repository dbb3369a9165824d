// text.cpp: text layout (lines, prefixes, alignment) and glyph drawing through the DC's clip.
// Invariants: every pixel written lies in the DC's clip (and the text rectangle unless DT_NOCLIP).
#include "platform/gdi/text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/gdi_text.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font.h"
#include "platform/gdi/gdi_state.h"

namespace platform::gdi {

namespace {

struct Line {
    std::string chars;
    std::vector<bool> underlined;  // per character, from a prefix '&'
};

int Width(FontFace& face, const std::string& chars) {
    int width = 0;
    for (char c : chars) width += face.GlyphOf(static_cast<unsigned char>(c)).advance;
    return width;
}

// Splits `text` into lines with prefixes resolved; word-wrapped to `wrapWidth` when it is >= 0.
std::vector<Line> Layout(FontFace& face, std::string_view text, UINT format, int wrapWidth) {
    bool single = (format & DT_SINGLELINE) != 0;
    bool prefixes = (format & DT_NOPREFIX) == 0;
    std::vector<Line> lines(1);
    bool underlineNext = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') continue;
        if (c == '\n') {
            if (!single) lines.emplace_back();
            continue;
        }
        if (prefixes && c == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                ++i;
            } else {
                underlineNext = true;
                continue;
            }
        }
        lines.back().chars.push_back(c);
        lines.back().underlined.push_back(underlineNext);
        underlineNext = false;
    }
    if (single || wrapWidth < 0) return lines;

    std::vector<Line> wrapped;
    for (Line& line : lines) {
        while (Width(face, line.chars) > wrapWidth) {
            // Break at the last space that leaves a fitting head; a word longer than the width stays whole.
            std::size_t cut = std::string::npos;
            for (std::size_t at = line.chars.find(' '); at != std::string::npos; at = line.chars.find(' ', at + 1)) {
                if (Width(face, line.chars.substr(0, at)) <= wrapWidth) cut = at;
            }
            if (cut == std::string::npos || cut == 0) break;
            Line head{line.chars.substr(0, cut), std::vector<bool>(line.underlined.begin(), line.underlined.begin() + cut)};
            std::size_t rest = cut;
            while (rest < line.chars.size() && line.chars[rest] == ' ') ++rest;
            line.chars.erase(0, rest);
            line.underlined.erase(line.underlined.begin(), line.underlined.begin() + rest);
            wrapped.push_back(std::move(head));
        }
        wrapped.push_back(std::move(line));
    }
    return wrapped;
}

class Painter {
public:
    Painter(GdiState& gdi, DeviceContext& dc, FontFace& face, const std::optional<Box>& limit)
        : m_face(face), m_target(dc.Target(gdi)), m_clip(dc.TargetClip(gdi)) {
        if (limit) m_clip.IntersectWith(*limit);
        m_text = dc.PixelOf(gdi, dc.textColour);
        m_back = dc.PixelOf(gdi, dc.bkColour);
        m_opaque = dc.bkMode == OPAQUE;
        Font* font = gdi.FindFont(dc.font);
        m_underlineAll = font && font->LogFont().lfUnderline != 0;
    }

    // Draws one line with its cell's top-left corner at target (x, y).
    void DrawLine(const Line& line, int x, int y) {
        if (m_target == nullptr) return;
        int baseline = y + m_face.Ascent();
        if (m_opaque) {
            Box cell{x, y, x + Width(m_face, line.chars), y + m_face.CellHeight()};
            for (const Box& part : m_clip.Boxes()) {
                Box area = Intersect(part, cell);
                if (!area.IsEmpty()) m_target->Fill(area.left, area.top, area.right, area.bottom, m_back);
            }
        }
        int pen = x;
        for (std::size_t i = 0; i < line.chars.size(); ++i) {
            const Glyph& glyph = m_face.GlyphOf(static_cast<unsigned char>(line.chars[i]));
            for (int gy = 0; gy < glyph.height; ++gy) {
                for (int gx = 0; gx < glyph.width; ++gx) {
                    if (glyph.ink[static_cast<std::size_t>(gy) * glyph.width + gx]) {
                        Plot(pen + glyph.left + gx, baseline - glyph.top + gy);
                    }
                }
            }
            if (m_underlineAll || line.underlined[i]) {
                for (int ux = pen; ux < pen + glyph.advance; ++ux) Plot(ux, baseline + 1);
            }
            pen += glyph.advance;
        }
    }

private:
    void Plot(int x, int y) {
        if (m_clip.Contains(x, y)) m_target->Set(x, y, m_text);
    }

    FontFace& m_face;
    Surface* m_target;
    ClipRegion m_clip;
    std::uint32_t m_text = 0;
    std::uint32_t m_back = 0;
    bool m_opaque = false;
    bool m_underlineAll = false;
};

}  // namespace

FontFace* FaceOf(GdiState& gdi, const DeviceContext& dc) {
    Font* font = gdi.FindFont(dc.font);
    return font ? font->Face(gdi.Fonts(), gdi.LogPixelsY()) : nullptr;
}

int DrawTextIn(GdiState& gdi, DeviceContext& dc, std::string_view text, RECT& rect, UINT format) {
    FontFace* face = FaceOf(gdi, dc);
    if (face == nullptr) return 0;
    Box box = dc.LogicalRectToTarget(rect.left, rect.top, rect.right, rect.bottom);
    int lineHeight = face->CellHeight();
    bool single = (format & DT_SINGLELINE) != 0;
    std::vector<Line> lines = Layout(*face, text, format, (format & DT_WORDBREAK) ? box.right - box.left : -1);

    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& line : lines) widest = std::max(widest, Width(*face, line.chars));
        int height = lineHeight * static_cast<int>(lines.size());
        POINT corner = dc.DeviceToLogical(POINT{static_cast<INT>(box.left - dc.TargetX(0) + widest),
                                                static_cast<INT>(box.top - dc.TargetY(0) + height)});
        rect.right = corner.x;
        rect.bottom = corner.y;
        return height;
    }

    int top = box.top;
    if (single && (format & DT_VCENTER)) top = box.top + (box.bottom - box.top - lineHeight) / 2;
    else if (single && (format & DT_BOTTOM)) top = box.bottom - lineHeight;

    std::optional<Box> limit;
    if ((format & DT_NOCLIP) == 0) limit = box;
    Painter painter(gdi, dc, *face, limit);
    int y = top;
    for (const Line& line : lines) {
        int width = Width(*face, line.chars);
        int x = box.left;
        if (format & DT_CENTER) x = box.left + (box.right - box.left - width) / 2;
        else if (format & DT_RIGHT) x = box.right - width;
        painter.DrawLine(line, x, y);
        y += lineHeight;
    }
    int height = lineHeight * static_cast<int>(lines.size());
    return single && (format & (DT_VCENTER | DT_BOTTOM)) ? top - box.top + height : height;
}

bool TextOutAt(GdiState& gdi, DeviceContext& dc, int x, int y, std::string_view text) {
    FontFace* face = FaceOf(gdi, dc);
    if (face == nullptr) return false;
    POINT at = dc.LogicalToDevice(POINT{static_cast<INT>(x), static_cast<INT>(y)});
    Line line;
    line.chars.assign(text.begin(), text.end());
    line.underlined.assign(line.chars.size(), false);
    Painter painter(gdi, dc, *face, std::nullopt);
    painter.DrawLine(line, dc.TargetX(at.x), dc.TargetY(at.y));
    return true;
}

SIZE MeasureText(GdiState& gdi, const DeviceContext& dc, std::string_view text) {
    FontFace* face = FaceOf(gdi, dc);
    if (face == nullptr) return SIZE{0, 0};
    std::string chars(text.begin(), text.end());
    return SIZE{static_cast<INT>(Width(*face, chars)), static_cast<INT>(face->CellHeight())};
}

}  // namespace platform::gdi
