// system_commands.h: what the user may do while a full-screen panel (29, 28, 33 or 3) is up: no
// task switching, no screen saver, no closing; closing Viewer's main window asks first.
#pragma once

#include "platform/api/win_types.h"

// 0 while panel 29, 28, 33 or 3 exists for the instance, else 1.
WORD SystemCommandAllowed(HINSTANCE viewerInstance);
// SystemCommandAllowed; when a window is given and closing is allowed, the user's confirmation.
WORD CloseAllowed(HINSTANCE viewerInstance, HWND window);
// 1 = go ahead: a command other than "Exit()" needs no confirmation; otherwise the user is asked
// "Do you wish to exit StarVALE Demo?" and Yes goes ahead.
WORD ConfirmExit(HWND window, LPCSTR command);
// WM_SYSCOMMAND in a subclassed Viewer window: whether the command is swallowed because a
// full-screen panel is up (task switching, the menu key, the screen saver, closing); closing
// also asks the user when `confirmWith` is a window.
bool IsSystemCommandRefused(HINSTANCE viewerInstance, WPARAM command, HWND confirmWith);
// Puts the window in the topmost band without moving, sizing or activating it.
void MakeTopmost(HWND window);
