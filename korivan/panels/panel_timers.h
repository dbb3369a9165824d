// panel_timers.h: the panels' one-shot timers, all served by DialogTimerProc: self-close (512),
// the slide sequence steps (514, 515, 516) and the show item (517). Each timer is killed as soon
// as it fires, so it fires once; a timer dies with its panel window, so a panel removed early
// never sees it.
// Elsewhere: who sets them (panel_dialog.cpp, panel_paint.cpp, shows/slide_sequence.cpp).
#pragma once

#include "platform/api/win_types.h"

constexpr UINT TIMER_SELFCLOSE = 512;
constexpr UINT TIMER_SEQSTART = 514;
constexpr UINT TIMER_SEQSTEP = 515;
constexpr UINT TIMER_SEQSOUND = 516;
constexpr UINT TIMER_SHOWITEM = 517;

// Tenths of a second as a timer takes them: above 650 tenths, 65000 ms.
UINT TenthsToTimerMs(DWORD tenths);

// SetTimer on the panel with the library's exported DialogTimerProc.
void SetPanelTimer(HWND panel, UINT id, UINT milliseconds);

void DialogTimerProc(HWND panel, UINT message, UINT timerId, DWORD systemTime);
