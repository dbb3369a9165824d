// video_window.h: KRV_VideoCtrl, the video window (control 1000 of panels 29 and 33) in which MCI
// shows a panel's video: a plain black child that hands its clicks and the end of the video to
// the panel around it, closes the video when it goes, and chooses the cursor over a show.
#pragma once

#include "platform/api/win_types.h"

inline constexpr char VIDEO_WINDOW_CLASS[] = "KRV_VideoCtrl";

LRESULT VIDEOCTRLPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
