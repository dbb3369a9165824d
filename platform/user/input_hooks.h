// input_hooks.h: where the window core hands over to the code of input (mouse, keyboard,
// capture, focus, activation, system keys), dialogs, controls and system menus. The core calls
// these; that code defines them (and may declare them again in its own headers).
// Invariant: none of them is called for a window whose record is already gone.
#pragma once

#include "platform/api/user_messages.h"

namespace platform::user {

// The system "Button" and "Static" classes' procedures.
LRESULT ButtonWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Injected input that has become a message for `filter` (0: any window) within [filterMin,
// filterMax]: fills `out` and answers true; with `remove` the input is used up.
bool PeekInput(HWND filter, UINT filterMin, UINT filterMax, bool remove, MSG& out);

// DefWindowProc asks this first: true when it handled the message, with its result.
bool DefaultInputHandling(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// The active window is being hidden: another one is activated.
void ActivateNextAfter(HWND hwnd);

// The window's WM_NCDESTROY has returned and its record is about to go.
void ForgetSystemMenu(HWND hwnd);
void ForgetDialog(HWND hwnd);
void ForgetWindowInput(HWND hwnd);

// The dialog longs (DWL_MSGRESULT, DWL_DLGPROC, DWL_USER); false when hwnd is not a dialog or
// the offset is not one of them, so GetWindowLong goes on to the extra bytes.
bool GetDialogLong(HWND hwnd, int offset, LONG_PTR& out);
bool SetDialogLong(HWND hwnd, int offset, LONG_PTR value, LONG_PTR& previous);

}  // namespace platform::user
