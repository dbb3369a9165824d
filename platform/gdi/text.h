// text.h: laying out and drawing text in a device context with its selected font and colours.
// DrawText: DT_SINGLELINE (one line, line breaks dropped) with DT_VCENTER or DT_BOTTOM; otherwise
// lines split at line feeds and, with DT_WORDBREAK, at spaces to fit the width; DT_CENTER centres
// each line (leftover halved, truncated), DT_RIGHT puts its last pixel column of advance at the
// rectangle's right edge; text is clipped to the rectangle unless DT_NOCLIP; without DT_NOPREFIX an
// '&' underlines the next character and "&&" draws one '&'; DT_CALCRECT only measures. Lines are
// tmHeight apart. In OPAQUE mode each line's cell is filled with the background colour first.
// Glyphs are drawn in device pixels whatever the mapping mode; only positions are mapped.
// Elsewhere: faces and glyphs (font.h), the flat calls (text_api.cpp).
#pragma once

#include <string_view>

#include "platform/api/win_types.h"

namespace platform::gdi {

class GdiState;
class DeviceContext;
class FontFace;

// The face the DC's selected font resolves to; nullptr when no font can be drawn.
FontFace* FaceOf(GdiState& gdi, const DeviceContext& dc);
// Answers the height of the text, as DrawText does (the offset from the top to the text's bottom
// with DT_VCENTER or DT_BOTTOM); 0 when nothing can be drawn.
int DrawTextIn(GdiState& gdi, DeviceContext& dc, std::string_view text, RECT& rect, UINT format);
bool TextOutAt(GdiState& gdi, DeviceContext& dc, int x, int y, std::string_view text);
// Width and height of one line of text.
SIZE MeasureText(GdiState& gdi, const DeviceContext& dc, std::string_view text);

}  // namespace platform::gdi
