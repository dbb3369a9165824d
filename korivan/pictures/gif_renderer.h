// gif_renderer.h: DrawGifFile, which draws the first image of a GIF file centred on black in a
// panel's client area, decoded into one packed bitmap, with a palette from its colour table that
// goes to the panel's instance (picture_panel.h).
#pragma once

#include "platform/api/win_types.h"

// `window` is the panel, `dc` its paint context, `path` a name as OpenFile takes it.
// 1 when the picture was drawn; 0 when it was not: the file cannot be opened, is not a GIF the
// reader takes, its data cannot be read to the last pixel, or its blocks cannot be had. The area
// is black in every case, filled before the file is touched.
WORD DrawGifFile(HWND window, HDC dc, LPCSTR path);
