// picture_painter.h: full-screen pictures in a panel: drawing a BMP or GIF file, and the message
// for a picture or video file that cannot be shown.
#pragma once

#include "platform/api/win_types.h"

constexpr UINT STR_BITMAP_FILE_ERROR = 4;  // "The bitmap file %s could not be loaded and displayed."
constexpr UINT STR_VIDEO_FILE_ERROR = 5;   // "The video file %s could not be loaded and displayed."

// 1 when the picture was drawn, 0 otherwise (the area is then black).
WORD DrawPictureFile(HWND panel, HDC dc, LPSTR path);
// The system-modal box of string `stringId` with the file name.
void ShowFileError(HWND window, LPCSTR fileName, UINT stringId);
// The full-screen picture panel's paint (background -2), with the panel's paint context.
void PaintFullScreenPicture(HWND panel, HDC dc);
