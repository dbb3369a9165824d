// button_class.h: KRV_ODBtn, the panels' owner-drawn buttons: a copy of the system "BUTTON"
// class whose procedure ignores the keyboard and erasing and hands the keyboard back to the
// Viewer window after a click; and the panel's drawing of a button's face and caption.
#pragma once

#include "platform/api/user_dialogs.h"
#include "platform/api/win_types.h"

inline constexpr char BUTTON_CLASS_NAME[] = "KRV_ODBtn";

// 1 when the class was registered (the "BUTTON" procedure is kept in buttonBaseProc).
WORD RegisterButtonClass(HMODULE module);
LRESULT ODBUTTONPROC(HWND button, UINT message, WPARAM wParam, LPARAM lParam);
// The panel's answer to WM_DRAWITEM: the face (down when selected) and the caption of buttons
// 256..285; focus changes and other controls draw nothing. Always TRUE.
BOOL DrawPanelButton(HWND panel, const DRAWITEMSTRUCT* item);
