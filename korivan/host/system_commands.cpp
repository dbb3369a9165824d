// system_commands.cpp: the full-screen test and the exit confirmation.
#include "korivan/host/system_commands.h"

#include "korivan/host/library_strings.h"
#include "korivan/panels/panel_table.h"
#include "platform/api/kernel_strings.h"
#include "platform/api/user.h"

namespace {

// Tested in this order.
constexpr INT FULL_SCREEN_PANELS[] = {29, 28, 33, 3};
constexpr int CAPTION_ROOM = 64;
constexpr int QUESTION_ROOM = 164;

}  // namespace

WORD SystemCommandAllowed(HINSTANCE viewerInstance) {
    for (INT panel : FULL_SCREEN_PANELS) {
        if (PanelExists(viewerInstance, panel)) return 0;
    }
    return 1;
}

WORD CloseAllowed(HINSTANCE viewerInstance, HWND window) {
    if (SystemCommandAllowed(viewerInstance) == 0) return 0;
    return window != 0 ? ConfirmExit(window, nullptr) : 1;
}

bool IsSystemCommandRefused(HINSTANCE viewerInstance, WPARAM command, HWND confirmWith) {
    switch (command & 0xFFF0) {
        case SC_NEXTWINDOW:
        case SC_PREVWINDOW:
        case SC_KEYMENU:
        case SC_TASKLIST:
        case SC_SCREENSAVE: return SystemCommandAllowed(viewerInstance) == 0;
        case SC_CLOSE: return CloseAllowed(viewerInstance, confirmWith) == 0;
        default: return false;
    }
}

WORD ConfirmExit(HWND, LPCSTR command) {
    if (command != nullptr && lstrcmpi(command, "Exit()") != 0) return 1;
    char caption[CAPTION_ROOM];
    char question[QUESTION_ROOM];
    LoadLibraryString(STR_CAPTION, caption, sizeof caption);
    LoadLibraryString(STR_CONFIRM_EXIT, question, sizeof question);
    return MessageBox(0, question, caption, MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO) == IDYES ? 1 : 0;
}

void MakeTopmost(HWND window) {
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
