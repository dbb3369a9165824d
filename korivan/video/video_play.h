// video_play.h: KRVPLAYVIDEO (alias PV): one video file played full screen in panel 29, a
// topmost 640 x 480 panel whose whole area (the video included) is hot spot 0, which removes it.
// The video starts when the panel first paints (panel_video.h). Video that cannot play on this
// machine is refused with the reason, and nothing is made.
#pragma once

#include "platform/api/win_types.h"

constexpr INT VIDEO_PLAY_PANEL = 29;

// 1 when panel 29 exists already (the running video is not replaced); the refusal box's result
// when video cannot play; 0 when the panel cannot be made or the name is longer than 127
// characters; otherwise what showing the panel answers (0).
WORD KRVPLAYVIDEO(DWORD window, LPCSTR videoFile);
WORD PV(DWORD window, LPCSTR videoFile);
