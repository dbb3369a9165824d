// panel_video.cpp: video playback is not part of the library yet. Until it is, no video starts
// (the answer says so) and there is none to close.
#include "korivan/video/panel_video.h"

WORD StartPanelVideo(HWND, HDC, LPCSTR, HINSTANCE) { return 0; }
void ClosePanelVideo(HWND, WORD) {}
