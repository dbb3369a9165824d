// text_api.cpp: the flat calls for fonts, text and text colours; layout and drawing are text.cpp's.
#include "platform/api/gdi_text.h"

#include <cstring>
#include <memory>
#include <string_view>

#include "platform/api/gdi_dc.h"
#include "platform/base/bounded_copy.h"
#include "platform/core/system.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/text.h"

using platform::Sys;
using platform::gdi::DeviceContext;
using platform::gdi::Gdi;

namespace {

std::string_view TextOf(LPCSTR text, int count) {
    if (text == nullptr) return {};
    return count < 0 ? std::string_view(text) : std::string_view(text, static_cast<std::size_t>(count));
}

}  // namespace

HFONT CreateFontIndirect(const LOGFONT* font) {
    if (font == nullptr) {
        Sys().Log().Error("CreateFontIndirect: no LOGFONT");
        return 0;
    }
    LOGFONT copy = *font;
    // The face name may fill its field without a terminating zero; keep what fits.
    std::string_view face(font->lfFaceName, platform::base::BoundedLength(font->lfFaceName, LF_FACESIZE));
    platform::base::CopyBounded(copy.lfFaceName, sizeof copy.lfFaceName, face);
    HFONT handle = Gdi().Add(std::make_unique<platform::gdi::Font>(copy));
    if (handle == 0) Sys().Log().Error("CreateFontIndirect: no handle is left");
    return handle;
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                 BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                 BYTE pitchAndFamily, LPCSTR face) {
    LOGFONT lf{};
    lf.lfHeight = static_cast<INT>(height);
    lf.lfWidth = static_cast<INT>(width);
    lf.lfEscapement = static_cast<INT>(escapement);
    lf.lfOrientation = static_cast<INT>(orientation);
    lf.lfWeight = static_cast<INT>(weight);
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    if (face != nullptr) platform::base::CopyBounded(lf.lfFaceName, sizeof lf.lfFaceName, face);
    return CreateFontIndirect(&lf);
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics) {
    DeviceContext* dc = Gdi().FindDCFor(hdc, "GetTextMetrics");
    if (dc == nullptr || metrics == nullptr) return FALSE;
    platform::gdi::FontFace* face = platform::gdi::FaceOf(Gdi(), *dc);
    if (face == nullptr) return FALSE;
    const LOGFONT& lf = Gdi().FindFont(dc->font)->LogFont();
    TEXTMETRIC tm{};
    tm.tmHeight = static_cast<INT>(face->CellHeight());
    tm.tmAscent = static_cast<INT>(face->Ascent());
    tm.tmDescent = static_cast<INT>(face->Descent());
    tm.tmInternalLeading = static_cast<INT>(face->CellHeight() - face->CharHeight());
    tm.tmExternalLeading = 0;
    tm.tmAveCharWidth = static_cast<INT>(face->AverageWidth());
    tm.tmMaxCharWidth = static_cast<INT>(face->MaxWidth());
    tm.tmWeight = static_cast<INT>(face->Weight());
    tm.tmItalic = lf.lfItalic ? 1 : 0;
    tm.tmUnderlined = lf.lfUnderline ? 1 : 0;
    tm.tmStruckOut = 0;
    tm.tmFirstChar = 32;
    tm.tmLastChar = 255;
    tm.tmDefaultChar = 128;
    tm.tmBreakChar = 32;
    tm.tmPitchAndFamily = FF_SWISS | TMPF_FIXED_PITCH;
    tm.tmCharSet = ANSI_CHARSET;
    tm.tmOverhang = 0;
    tm.tmDigitizedAspectX = static_cast<INT>(Gdi().LogPixelsX());
    tm.tmDigitizedAspectY = static_cast<INT>(Gdi().LogPixelsY());
    *metrics = tm;
    return TRUE;
}

int DrawText(HDC hdc, LPCSTR text, int count, RECT* rect, UINT format) {
    DeviceContext* dc = Gdi().FindDCFor(hdc, "DrawText");
    if (dc == nullptr || text == nullptr || rect == nullptr) return 0;
    return platform::gdi::DrawTextIn(Gdi(), *dc, TextOf(text, count), *rect, format);
}

BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int count) {
    DeviceContext* dc = Gdi().FindDCFor(hdc, "TextOut");
    if (dc == nullptr || text == nullptr || count < 0) return FALSE;
    return platform::gdi::TextOutAt(Gdi(), *dc, x, y, TextOf(text, count)) ? TRUE : FALSE;
}

DWORD GetTextExtent(HDC hdc, LPCSTR text, int count) {
    DeviceContext* dc = Gdi().FindDCFor(hdc, "GetTextExtent");
    if (dc == nullptr || text == nullptr || count < 0) return 0;
    SIZE size = platform::gdi::MeasureText(Gdi(), *dc, TextOf(text, count));
    return MAKELONG(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy));
}

BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int count, SIZE* size) {
    DeviceContext* dc = Gdi().FindDCFor(hdc, "GetTextExtentPoint");
    if (dc == nullptr || text == nullptr || count < 0 || size == nullptr) return FALSE;
    *size = platform::gdi::MeasureText(Gdi(), *dc, TextOf(text, count));
    return TRUE;
}

COLORREF SetTextColor(HDC hdc, COLORREF colour) {
    DeviceContext* dc = Gdi().FindDCFor(hdc, "SetTextColor");
    if (dc == nullptr) return CLR_INVALID;
    COLORREF previous = dc->textColour;
    dc->textColour = colour;
    return previous;
}

COLORREF SetBkColor(HDC hdc, COLORREF colour) {
    DeviceContext* dc = Gdi().FindDCFor(hdc, "SetBkColor");
    if (dc == nullptr) return CLR_INVALID;
    COLORREF previous = dc->bkColour;
    dc->bkColour = colour;
    return previous;
}

int SetBkMode(HDC hdc, int mode) {
    DeviceContext* dc = Gdi().FindDCFor(hdc, "SetBkMode");
    if (dc == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    int previous = dc->bkMode;
    dc->bkMode = mode;
    return previous;
}
