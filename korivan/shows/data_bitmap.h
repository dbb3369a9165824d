// data_bitmap.h: drawing a "DATA" picture straight from its resource into a panel, for when the
// bitmap cache does not hold it.
#pragma once

#include "platform/api/win_types.h"

// 1 when drawn; 0 when the window has no panel record or the picture cannot be read.
WORD DrawDataBitmap(HWND window, HDC dc, INT pictureId, POINT destination, POINT source);
