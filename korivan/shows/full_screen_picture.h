// full_screen_picture.h: KRVDISPLAYFULLSCREENBITMAP (alias DFSB): a BMP or GIF file shown in
// panel 28, a 640 x 480 topmost panel whose whole area is hot spot 0, which removes it. Its paint
// (picture_painter.h) draws the picture and then plays the sound.
// At most one panel 28 lives per instance: a second call while it exists changes nothing.
#pragma once

#include "platform/api/win_types.h"

constexpr WORD PICTURE_PANEL = 28;

// `window` is a window of the Viewer instance (a 16-bit handle). 1 when panel 28 already exists;
// 0 when the instance is not attached, a file name is longer than 127 characters, or the panel
// cannot be made; otherwise what showing the panel answers (0).
WORD KRVDISPLAYFULLSCREENBITMAP(HWND window, LPCSTR pictureFile, LPCSTR soundFile);
WORD DFSB(HWND window, LPCSTR pictureFile, LPCSTR soundFile);
