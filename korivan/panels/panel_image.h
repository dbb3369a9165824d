// panel_image.h: the image painter: a cached "DATA" picture (or, when it is not cached, the
// picture straight from its resource) drawn at a rectangle's corner with an optional caption
// framed by the rectangle. Draws button faces, panel backgrounds and the opening picture.
#pragma once

#include "platform/api/win_types.h"

// 1 when the picture was drawn. The source point is the picture's pixel that lands on the
// destination's top-left corner. The caption (null or empty: none) is centred when the alignment
// is negative or the flags have bit 0 or 1, right-aligned for bit 2, else left-aligned; size step
// s makes its font (s + 4) / 4 of the panel font; pressed moves it 2 pixels right and down.
WORD DrawPanelImage(HWND panel, HDC dc, RECT destination, POINT source, INT pictureId, LPCSTR caption,
                    INT captionSizeStep, COLORREF captionColour, WORD pressed, INT captionAlign, WORD captionReserved,
                    WORD captionAlignFlags);
