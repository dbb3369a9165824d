// dialog_manager.h: making a dialog from a template: planning the windows (dialog units to
// pixels, the frame, the font), then creating the dialog window, its controls, WM_SETFONT and
// WM_INITDIALOG, and the dialog manager's default handling of messages.
// Creation order: the dialog window (hidden, its record pending so the procedure sees
// WM_NCCREATE), WM_SETFONT to it, each control in template order followed by its WM_SETFONT,
// WM_INITDIALOG (focus to the control in wParam when the procedure answers TRUE), then
// SW_SHOWNORMAL when the template has WS_VISIBLE. Any failure destroys what was made and answers 0.
// Elsewhere: base units (dialog_units.h), the records (dialog_table.h), the flat calls (dialog_api.cpp).
#pragma once

#include <string>
#include <vector>

#include "platform/api/gdi_text.h"
#include "platform/api/user_dialogs.h"
#include "platform/core/machine_config.h"
#include "platform/kernel/dialog_template.h"
#include "platform/user/dialog_units.h"
#include "platform/user/window.h"

namespace platform::user {

struct ControlPlan {
    std::string className;
    std::string text;  // empty for an ordinal text (icons are not drawn)
    DWORD style = 0;   // with WS_CHILD
    WORD id = 0;
    RECT rect{};       // the dialog's client coordinates, pixels
    const std::vector<BYTE>* creationData = nullptr;  // handed to WM_CREATE; nullptr when none
};

struct DialogPlan {
    BaseUnits base;
    RECT client{};      // the dialog's client area, pixels, from the origin the template is relative to
    RECT window{};      // the same with the frame the style gives
    DWORD style = 0;    // without WS_VISIBLE: a dialog is shown after WM_INITDIALOG
    DWORD exStyle = 0;
    bool visible = false;
    std::string className;  // DIALOG_CLASS unless the template names one
    std::string caption;
    bool hasFont = false;
    LOGFONT font{};
    std::vector<ControlPlan> controls;
};

// Pure: no window is made. The plan's pointers point into `dialogTemplate`.
DialogPlan PlanDialog(const kernel::DialogTemplate& dialogTemplate, FontSetting setting);

HWND CreateDialogFromTemplate(HINSTANCE instance, const kernel::DialogTemplate& dialogTemplate,
                              const TemplateRef& made, HWND owner, DLGPROC proc, LPARAM param);

// The dialog manager's handling of a message the dialog procedure left (DefDlgProc).
LRESULT DialogDefault(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

void ForgetDialog(HWND hwnd);
bool GetDialogLong(HWND hwnd, int offset, LONG_PTR& out);
bool SetDialogLong(HWND hwnd, int offset, LONG_PTR value, LONG_PTR& previous);

}  // namespace platform::user
