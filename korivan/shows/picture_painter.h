// picture_painter.h: full-screen pictures in a panel: drawing a BMP or GIF file (the paint of
// the full-screen picture panel 28 and of a show's picture slides), and the message for a
// picture or video file that cannot be shown.
#pragma once

#include "korivan/panels/panel_record.h"
#include "platform/api/win_types.h"

constexpr UINT STR_BITMAP_FILE_ERROR = 4;  // "The bitmap file %s could not be loaded and displayed."
constexpr UINT STR_VIDEO_FILE_ERROR = 5;   // "The video file %s could not be loaded and displayed."

// Upper-cases `path` in place, then draws it with the BMP renderer when it holds ".BMP"
// anywhere, else with the GIF decoder when it holds ".GIF", showing the hourglass meanwhile
// (except over a show that runs by itself). 1 when drawn; 0 otherwise, with the client area black.
WORD DrawPictureFile(HWND panel, HDC dc, LPSTR path);
// The system-modal box of string `stringId` with the file name (at most 127 characters of it).
void ShowFileError(HWND window, LPCSTR fileName, UINT stringId);
// The full-screen picture panel's paint (background -2), with the panel's paint context and its
// locked record: the picture, then its sound (through MCI on a real card, else synchronously);
// a picture that cannot be shown gives the file-error box and the forced click that closes the
// panel.
void PaintFullScreenPicture(HWND panel, HDC dc, PanelRecord& record);
