// user_timers.h: window timers and the tick count. A timer fires once per period of the platform
// clock (in virtual time exactly at each multiple of its period after it was set), as WM_TIMER
// to the window or as a call of its timer procedure, and never after KillTimer or after its
// window is destroyed. WM_TIMER comes only when no other message waits.
// Elsewhere: the loop that fires them (platform/user/message_loop.h).
#pragma once

#include "platform/api/win_types.h"

// Called with the window, WM_TIMER, the timer id and the tick count.
using TIMERPROC = void (*)(HWND, UINT, UINT, DWORD);

// Sets (or resets, for the same window and id) a timer of `elapse` milliseconds; 0 is taken as
// 1 ms, the clock's step. With window 0 the id is chosen and answered. 0 on failure.
UINT SetTimer(HWND hwnd, UINT id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT id);

// Milliseconds since the machine booted, on the platform clock.
DWORD GetTickCount();
