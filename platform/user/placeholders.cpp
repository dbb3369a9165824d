// placeholders.cpp: stand-ins for what the input code defines, so that the window core builds
// and runs before that code lands. Each goes as its real definition arrives.
#include "platform/api/user_input.h"
#include "platform/user/input_hooks.h"

namespace platform::user {

bool PeekInput(HWND, UINT, UINT, bool, MSG&) { return false; }
bool DefaultInputHandling(HWND, UINT, WPARAM, LPARAM, LRESULT&) { return false; }
void ActivateNextAfter(HWND) {}
void ForgetWindowInput(HWND) {}

}  // namespace platform::user

HWND SetActiveWindow(HWND) { return 0; }

void GetCursorPos(POINT* point) {
    if (point != nullptr) *point = POINT{0, 0};
}

INT GetKeyState(int) { return 0; }

HWND GetFocus() { return 0; }
HWND SetFocus(HWND) { return 0; }
