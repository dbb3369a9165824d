// user_dialogs.h: dialogs made from dialog templates, their controls, and the two system control
// classes' messages (owner-drawn buttons, BN_ notifications). A dialog procedure answers BOOL:
// TRUE when it handled the message (the message's result is then TRUE, or what it stored in
// DWL_MSGRESULT), FALSE for the dialog manager's default handling.
// Template dialog units become pixels by the template font's base units: x * baseX / 4 and
// y * baseY / 8 (platform/user/dialog_units.h gives the base units of each font setting).
// Elsewhere: the template's byte layout (platform/kernel/dialog_template_format.h).
#pragma once

#include "platform/api/win_types.h"

using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);

// Dialog longs for GetWindowLong / SetWindowLong.
constexpr int DWL_MSGRESULT = 0;
constexpr int DWL_DLGPROC = 4;
constexpr int DWL_USER = 8;
constexpr int DLGWINDOWEXTRA = 30;

// Standard command ids, also the answers of MessageBox.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Button notifications (high word of WM_COMMAND's lParam; the low word is the button).
constexpr WORD BN_CLICKED = 0;

// Button messages.
constexpr UINT BM_GETCHECK = 0x0400;
constexpr UINT BM_SETCHECK = 0x0401;
constexpr UINT BM_GETSTATE = 0x0402;
constexpr UINT BM_SETSTATE = 0x0403;
constexpr UINT BM_SETSTYLE = 0x0404;
// BM_GETSTATE bits.
constexpr UINT BST_CHECKED = 0x0001;
constexpr UINT BST_PUSHED = 0x0004;
constexpr UINT BST_FOCUS = 0x0008;

// Owner drawing.
constexpr UINT ODT_MENU = 1;
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_GRAYED = 0x0002;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_CHECKED = 0x0008;
constexpr UINT ODS_FOCUS = 0x0010;

// Sent (lParam) with WM_DRAWITEM to the control's parent; wParam is the control id.
struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;  // the control's client rectangle
    DWORD itemData;
};

// A modeless dialog from the template `templateName` (a name or MAKEINTRESOURCE id) of the
// module: WM_SETFONT (with DS_SETFONT) and then WM_INITDIALOG (lParam = param) reach the dialog
// procedure before it returns. Controls are found by class name among the module's classes, the
// global classes and the system ones. 0 when the template is missing or damaged, a control cannot
// be made, or the dialog was destroyed during its initialisation.
HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param);
// The dialog manager's default handling, for dialogs of a class of their own.
LRESULT DefDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The first child of the dialog with that control id; 0 when none.
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND hwnd);
void SetDlgItemText(HWND dialog, int id, LPCSTR text);
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
