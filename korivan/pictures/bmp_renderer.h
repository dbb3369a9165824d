// bmp_renderer.h: DrawBmpFile, which draws an uncompressed BMP file of 1, 4 or 8 bits a pixel
// centred on black in a panel, with a palette from the file's colour table.
#pragma once

#include "korivan/pictures/picture_panel.h"
#include "platform/api/win_types.h"

// 1 when the picture was drawn (also when a later band of a banded drawing could not be read:
// what was drawn stays), 0 when the file cannot be opened, is not a BMP the renderer takes, or
// its pixels cannot be read or held; then nothing is drawn and the caller blackens the area.
WORD DrawBmpFile(const PicturePanel& panel, LPCSTR path);
