// panel_timers.h: the panels' timers, served by DialogTimerProc: self-close (512), the slide
// sequence steps (514, 515, 516) and the show item (517).
#pragma once

#include "platform/api/win_types.h"

constexpr UINT TIMER_SELFCLOSE = 512;
constexpr UINT TIMER_SHOWITEM = 517;

void DialogTimerProc(HWND panel, UINT message, UINT timerId, DWORD systemTime);
