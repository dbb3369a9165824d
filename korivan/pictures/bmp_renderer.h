// bmp_renderer.h: DrawBmpFile, which draws an uncompressed BMP file of 1, 4 or 8 bits a pixel
// centred on black in a panel's client area, with a palette from the file's colour table that
// goes to the panel's instance (picture_panel.h).
#pragma once

#include "platform/api/win_types.h"

// `window` is the panel, `dc` its paint context, `path` a name as OpenFile takes it.
// 1 when the picture was drawn (also when a later band of a banded drawing could not be read:
// what was drawn stays); 0 when the file cannot be opened, is not a BMP the renderer takes, or
// its pixels cannot be read or held: then nothing is drawn and the caller blackens the area.
WORD DrawBmpFile(HWND window, HDC dc, LPCSTR path);
