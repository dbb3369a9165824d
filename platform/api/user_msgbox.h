// user_msgbox.h: message boxes. Headless, a box is not drawn: it is written to the event log as
// {"ev":"msgbox","owner":..,"caption":..,"text":..,"style":..,"answer":..} and answered at once,
// by the next answer queued for boxes (platform/user/message_box.h) or else by the machine's
// configured answer, when the box has that button; otherwise by the box's default button, as a
// person pressing Enter would. On a machine with a person at it (the player's window), a box
// with no queued or configured answer is shown and waits for the person's button instead
// (platform/user/message_box_window.h); the event is written once the answer is known.
// Elsewhere: the answers (IDOK..IDNO, user_dialogs.h).
#pragma once

#include "platform/api/win_types.h"

// Buttons.
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_TYPEMASK = 0x000F;
// Icons.
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0x00F0;
// Default button.
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_DEFMASK = 0x0F00;
// Modality.
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;
constexpr UINT MB_MODEMASK = 0x3000;
constexpr UINT MB_NOFOCUS = 0x8000;

// The answer (IDOK, IDYES, ...); 0 for an unknown owner window. A null caption is "Error", as
// Windows titles it.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style);
void MessageBeep(UINT type);
