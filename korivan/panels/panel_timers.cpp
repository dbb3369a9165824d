// panel_timers.cpp: the timer actions are not part of the library yet; until they are, a timer
// that fires is stopped and does nothing else, so it does not fire again and again.
#include "korivan/panels/panel_timers.h"

#include "platform/api/user_timers.h"

void DialogTimerProc(HWND panel, UINT, UINT timerId, DWORD) { KillTimer(panel, timerId); }
