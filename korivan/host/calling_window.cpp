// calling_window.cpp: the calling window and the refusal of a handle that is none.
#include "korivan/host/calling_window.h"

#include "platform/api/kernel_diagnostics.h"
#include "platform/api/kernel_strings.h"
#include "platform/api/user_windows.h"

HWND CallingWindow(DWORD window, LPCSTR routine) {
    auto given = static_cast<HWND>(LOWORD(window));
    if (IsWindow(given) == 0) {
        char reason[48];
        wsprintf(reason, "%u is not a window", static_cast<UINT>(given));
        ReportRefusal(routine, reason);
    }
    return given;
}
