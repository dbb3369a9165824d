// panel_video.h: a video played inside a panel (the full-screen video panel 29, a show's video
// slide in panel 33) through MCI's "AVIVIDEO" device: opened in the panel's video window (control
// 1000), sized to the video and centred, or full screen; played from the start with its end
// reported to the video window, which hands it to the panel; paused, resumed and closed.
// The instance holds one open device at a time (mciDeviceId); while it is not 0 no other video
// starts. The palette the device reports becomes the instance's picture palette, marked as the
// device's, so that the library never deletes it.
#pragma once

#include "platform/api/win_types.h"

// 1 when the video runs (or was already open), 0 when it could not be opened or started; the
// hourglass shows meanwhile, except over a show that runs by itself. The file argument is not
// used: the panel record's videoFile is.
WORD StartPanelVideo(HWND panel, HDC dc, LPCSTR videoFile, HINSTANCE viewerInstance);
// 1 when the device opened (in the video window, or for full screen), 0 otherwise.
WORD OpenPanelVideo(HWND panel);
// Closes the instance's open device and hides the video window, blackening it first when asked.
void ClosePanelVideo(HWND videoWindow, WORD paintBlack);
