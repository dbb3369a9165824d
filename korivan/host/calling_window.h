// calling_window.h: the window an exported routine was called from. Titles pass hwndContext in
// a 32-bit argument whose low word is the handle; a handle that is no window is the title's
// mistake and is reported once, by the routine the title called, before the routine goes on
// exactly as it always did (it then finds no instance and does nothing).
#pragma once

#include "platform/api/win_types.h"

// The low word of `window` as a window handle; reports "ROUTINE: N is not a window" when it is none.
HWND CallingWindow(DWORD window, LPCSTR routine);
