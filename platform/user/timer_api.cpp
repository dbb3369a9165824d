// timer_api.cpp: the flat timer calls and the tick count.
#include "platform/api/user.h"
#include "platform/core/system.h"
#include "platform/user/timers.h"
#include "platform/user/user_state.h"
#include "platform/user/window_manager.h"

using namespace platform;
using namespace platform::user;

UINT SetTimer(HWND hwnd, UINT id, UINT elapse, TIMERPROC proc) {
    if (hwnd != 0 && User().Windows().Find(hwnd) == nullptr) return 0;
    UINT result = User().Timers().Set(hwnd, id, elapse, proc, Sys().GetClock().NowMs());
    if (result == 0) Sys().Log().Error("SetTimer: no timer id is left");
    return result;
}

BOOL KillTimer(HWND hwnd, UINT id) { return User().Timers().Kill(hwnd, id) ? TRUE : FALSE; }

// The tick count wraps after 49.7 days, as the 32-bit count of Windows does.
DWORD GetTickCount() { return static_cast<DWORD>(Sys().GetClock().NowMs()); }
