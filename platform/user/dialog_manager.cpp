// dialog_manager.cpp: planning and creating dialogs from templates, and the dialog manager's
// default handling of messages.
#include "platform/user/dialog_manager.h"

#include "platform/api/gdi_dc.h"
#include "platform/api/user_geometry.h"
#include "platform/api/user_input.h"
#include "platform/api/user_messages.h"
#include "platform/api/user_windows.h"
#include "platform/base/bounded_copy.h"
#include "platform/core/system.h"
#include "platform/user/dialog_table.h"
#include "platform/user/system_classes.h"
#include "platform/user/user_state.h"
#include "platform/user/window_manager.h"

namespace platform::user {

namespace {

// The 16-bit dialog manager draws dialog text in the bold weight of the template's face.
constexpr int DIALOG_FONT_WEIGHT = FW_BOLD;

LOGFONT DialogFont(const kernel::DialogTemplate& t, FontSetting setting) {
    LOGFONT font{};
    font.lfHeight = static_cast<INT>(FontHeightForPoints(setting, t.pointSize));
    font.lfWeight = DIALOG_FONT_WEIGHT;
    font.lfCharSet = ANSI_CHARSET;
    font.lfPitchAndFamily = FF_SWISS;
    base::CopyBounded(font.lfFaceName, sizeof font.lfFaceName, t.faceName);
    return font;
}

ControlPlan PlanControl(const kernel::DialogItemTemplate& item, const BaseUnits& base) {
    ControlPlan control;
    control.className = item.className;
    if (!item.text.isOrdinal) control.text = item.text.text;
    control.style = item.style | WS_CHILD;
    control.id = item.id;
    control.rect = DialogRectToPixels(item.x, item.y, item.cx, item.cy, base);
    if (!item.extra.empty()) control.creationData = &item.extra;
    return control;
}

// Where the plan's coordinates start: the owner's client origin for a pop-up (the screen with
// DS_ABSALIGN or without owner); a child dialog's are its parent's client coordinates already.
POINT PlanOrigin(HWND owner, DWORD style) {
    POINT origin{0, 0};
    if ((style & WS_CHILD) != 0 || (style & DS_ABSALIGN) != 0 || owner == 0) return origin;
    ClientToScreen(owner, &origin);
    return origin;
}

// The control WM_INITDIALOG names for the focus: the first visible, enabled WS_TABSTOP control.
HWND FirstTabStop(HWND dialog) {
    Window* w = User().Windows().Find(dialog);
    if (w == nullptr) return 0;
    for (HWND child : w->children) {
        Window* c = User().Windows().Find(child);
        if (c != nullptr && (c->style & WS_TABSTOP) != 0 && c->IsVisibleFlag() && !c->IsDisabledFlag()) return child;
    }
    return 0;
}

bool CreateControls(HWND dialog, HINSTANCE instance, const DialogPlan& plan) {
    for (const ControlPlan& control : plan.controls) {
        const RECT& r = control.rect;
        void* data = control.creationData != nullptr ? const_cast<BYTE*>(control.creationData->data()) : nullptr;
        HWND hwnd = CreateWindowEx(0, control.className.c_str(), control.text.c_str(), control.style, r.left, r.top,
                                   r.right - r.left, r.bottom - r.top, dialog, control.id, instance, data);
        if (!IsWindow(dialog)) return false;
        if (hwnd == 0) {
            Sys().Log().Error("CreateDialogParam: the control of class \"" + control.className + "\" (id " +
                              std::to_string(control.id) + ") could not be made");
            return false;
        }
        if (DialogRecord* record = User().Dialogs().Find(dialog); record != nullptr && record->font != 0) {
            SendMessage(hwnd, WM_SETFONT, record->font, FALSE);
        }
    }
    return true;
}

}  // namespace

DialogPlan PlanDialog(const kernel::DialogTemplate& t, FontSetting setting) {
    DialogPlan plan;
    plan.base = DialogBaseUnits(setting, t.hasFont ? t.pointSize : 0);
    plan.client = DialogRectToPixels(t.x, t.y, t.cx, t.cy, plan.base);
    plan.visible = (t.style & WS_VISIBLE) != 0;
    plan.style = t.style & ~WS_VISIBLE;
    if ((t.style & DS_MODALFRAME) != 0) plan.exStyle |= WS_EX_DLGMODALFRAME;
    plan.window = plan.client;
    AdjustWindowRectEx(&plan.window, plan.style, FALSE, plan.exStyle);
    plan.className = t.className.empty() ? DIALOG_CLASS : t.className;
    plan.caption = t.caption;
    plan.hasFont = t.hasFont;
    if (t.hasFont) plan.font = DialogFont(t, setting);
    for (const kernel::DialogItemTemplate& item : t.items) plan.controls.push_back(PlanControl(item, plan.base));
    return plan;
}

HWND CreateDialogFromTemplate(HINSTANCE instance, const kernel::DialogTemplate& t, const TemplateRef& made,
                              HWND owner, DLGPROC proc, LPARAM param) {
    DialogPlan plan = PlanDialog(t, Sys().Config().fonts);
    POINT origin = PlanOrigin(owner, plan.style);
    RECT r = plan.window;

    DialogRecord record;
    record.proc = proc;
    UserState& user = User();
    user.Dialogs().pending = record;
    user.nextTemplate = made;
    HWND dialog = CreateWindowEx(plan.exStyle, plan.className.c_str(), plan.caption.c_str(), plan.style,
                                 r.left + origin.x, r.top + origin.y, r.right - r.left, r.bottom - r.top, owner, 0,
                                 instance, nullptr);
    user.Dialogs().pending.reset();
    user.nextTemplate = TemplateRef{};
    if (dialog == 0) return 0;
    // A dialog of a class of its own may not have called DefDlgProc yet.
    if (user.Dialogs().Find(dialog) == nullptr) user.Dialogs().Add(dialog, record);

    if (plan.hasFont) {
        HFONT font = CreateFontIndirect(&plan.font);
        // Kept by the dialog manager itself, so WM_GETFONT answers it even when the procedure
        // takes WM_SETFONT for itself.
        if (DialogRecord* own = user.Dialogs().Find(dialog); own != nullptr) {
            own->ownedFont = font;
            own->font = font;
        }
        if (font != 0) SendMessage(dialog, WM_SETFONT, font, FALSE);
    }
    if (!IsWindow(dialog) || !CreateControls(dialog, instance, plan)) {
        if (IsWindow(dialog)) DestroyWindow(dialog);
        return 0;
    }
    HWND focus = FirstTabStop(dialog);
    if (SendMessage(dialog, WM_INITDIALOG, focus, param) != 0 && focus != 0 && IsWindow(focus)) SetFocus(focus);
    if (!IsWindow(dialog)) return 0;
    if (plan.visible) ShowWindow(dialog, SW_SHOWNORMAL);
    return IsWindow(dialog) ? dialog : 0;
}

LRESULT DialogDefault(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogRecord* record = User().Dialogs().Find(hwnd);
    switch (message) {
        case WM_SETFONT:
            if (record != nullptr) record->font = wParam;
            return 0;
        case WM_GETFONT:
            return record != nullptr ? record->font : 0;
        case WM_INITDIALOG:
            return FALSE;
        case WM_CLOSE: {
            // A dialog closes as its Cancel button would: the procedure decides.
            HWND cancel = GetDlgItem(hwnd, IDCANCEL);
            SendMessage(hwnd, WM_COMMAND, IDCANCEL, MAKELPARAM(cancel, BN_CLICKED));
            return 0;
        }
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void ForgetDialog(HWND hwnd) {
    DialogRecord* record = User().Dialogs().Find(hwnd);
    if (record == nullptr) return;
    if (record->ownedFont != 0) DeleteObject(record->ownedFont);
    User().Dialogs().Remove(hwnd);
}

bool GetDialogLong(HWND hwnd, int offset, LONG_PTR& out) {
    DialogRecord* record = User().Dialogs().Find(hwnd);
    if (record == nullptr) return false;
    switch (offset) {
        case DWL_MSGRESULT: out = record->msgResult; return true;
        case DWL_DLGPROC: out = reinterpret_cast<LONG_PTR>(record->proc); return true;
        case DWL_USER: out = record->user; return true;
        default: return false;
    }
}

bool SetDialogLong(HWND hwnd, int offset, LONG_PTR value, LONG_PTR& previous) {
    DialogRecord* record = User().Dialogs().Find(hwnd);
    if (record == nullptr || !GetDialogLong(hwnd, offset, previous)) return false;
    switch (offset) {
        case DWL_MSGRESULT:
            record->msgResult = value;
            record->msgResultSet = true;
            return true;
        case DWL_DLGPROC: record->proc = reinterpret_cast<DLGPROC>(value); return true;
        case DWL_USER: record->user = value; return true;
        default: return false;
    }
}

}  // namespace platform::user
