// video_availability.h: whether this machine can play video: both MCI video device types open
// ("AVIVIDEO" and "MCIMPEG") and the display shows at least 256 colours. Each probe runs once per
// library lifetime and its answer is kept (videoProbeDone/videoDevicesOk, displayProbeDone/
// displayColoursOk in the library-wide values); a driver installed or a display changed later is
// not noticed. KRVVIDEOOK (alias VOK) asks for a title, and can tell the user why not.
#pragma once

#include "platform/api/win_types.h"

constexpr UINT STR_NO_256_COLOURS = 10;    // " requires at least a 256 color display to play video."
constexpr UINT STR_VIDEO_NOT_INSTALLED = 11;  // " Video has not been installed correctly.  Please ..."

// 1 when both device types opened (each opened device is closed again).
WORD ProbeVideoDevices();
// 1 when the display behind the window shows at least 256 colours; a window of 0 answers 0 and
// leaves the test for a later call.
WORD ProbeDisplayColours(HWND window);
// Both probes, the display only when the devices are there. No message.
WORD VideoCanPlay(HWND window);
// The system-modal box of string 1 followed by string `stringId` (10 or 11), with the stop icon;
// answers the box's result.
int ShowVideoRefusal(HWND owner, UINT stringId);

// 1 when video can play; 0 otherwise, telling the user why when `tell` is not 0. A window of 0
// answers 0 at once.
WORD KRVVIDEOOK(DWORD window, WORD tell);
WORD VOK(DWORD window, WORD tell);
