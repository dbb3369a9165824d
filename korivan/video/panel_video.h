// panel_video.h: video played inside a panel through MCI.
#pragma once

#include "platform/api/win_types.h"

// 1 when the video runs (or was already open), 0 when it could not be opened or started.
WORD StartPanelVideo(HWND panel, HDC dc, LPCSTR videoFile, HINSTANCE viewerInstance);
// Closes the instance's open device and hides the video window.
void ClosePanelVideo(HWND videoWindow, WORD paintBlack);
