// dialog_api.cpp: the flat dialog calls: creation from a module's template, DefDlgProc, and the
// calls that reach a dialog's controls by id.
#include <cstdlib>
#include <string>

#include "platform/api/kernel_resources.h"
#include "platform/api/user_dialogs.h"
#include "platform/api/user_messages.h"
#include "platform/api/user_windows.h"
#include "platform/core/system.h"
#include "platform/kernel/dialog_template.h"
#include "platform/user/dialog_manager.h"
#include "platform/user/dialog_table.h"
#include "platform/user/user_state.h"
#include "platform/user/window_manager.h"

namespace {

using namespace platform;
using user::DialogRecord;
using user::User;

user::TemplateRef TemplateRefOf(LPCSTR name) {
    user::TemplateRef made;
    made.isDialog = true;
    if (IS_INTRESOURCE(name)) {
        made.number = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
    } else if (name[0] == '#') {
        made.number = static_cast<WORD>(std::strtoul(name + 1, nullptr, 10));
    } else {
        made.name = name;
    }
    return made;
}

// The template read out of the module's resource; false (logged) when it is missing or damaged.
bool ReadTemplate(HINSTANCE instance, LPCSTR name, kernel::DialogTemplate& out) {
    HRSRC found = FindResource(instance, name, RT_DIALOG);  // logs a missing template itself
    if (found == 0) return false;
    HGLOBAL loaded = LoadResource(instance, found);
    const void* bytes = loaded != 0 ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) {
        if (loaded != 0) FreeResource(loaded);
        return false;
    }
    kernel::DialogTemplateError error = kernel::ParseDialogTemplate(bytes, SizeofResource(instance, found), out);
    UnlockResource(loaded);
    FreeResource(loaded);
    if (error != kernel::DialogTemplateError::None) {
        Sys().Log().Error(std::string("CreateDialogParam: the dialog template is damaged: ") +
                          kernel::DescribeDialogTemplateError(error));
        return false;
    }
    return true;
}

// Messages whose answer is the procedure's BOOL itself rather than DWL_MSGRESULT.
bool AnswersWithBool(UINT message) { return message == WM_INITDIALOG; }

}  // namespace

HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param) {
    if (templateName == nullptr || (owner != 0 && !IsWindow(owner))) {
        Sys().Log().Error("CreateDialogParam: no template name, or the owner is not a window");
        return 0;
    }
    kernel::DialogTemplate dialogTemplate;
    if (!ReadTemplate(instance, templateName, dialogTemplate)) return 0;
    return user::CreateDialogFromTemplate(instance, dialogTemplate, TemplateRefOf(templateName), owner, proc, param);
}

LRESULT DefDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogRecord* record = User().Dialogs().FindOrAdopt(hwnd);
    if (record != nullptr && record->proc != nullptr) {
        DLGPROC proc = record->proc;
        bool outerSet = record->msgResultSet;
        record->msgResultSet = false;
        BOOL handled = proc(hwnd, message, wParam, lParam);
        // The procedure may have destroyed the dialog.
        record = User().Dialogs().Find(hwnd);
        bool resultSet = record != nullptr && record->msgResultSet;
        if (record != nullptr) record->msgResultSet = outerSet;
        if (handled != FALSE) {
            if (AnswersWithBool(message)) return handled;
            return resultSet ? record->msgResult : TRUE;
        }
        if (!IsWindow(hwnd)) return 0;
    }
    return user::DialogDefault(hwnd, message, wParam, lParam);
}

HWND GetDlgItem(HWND dialog, int id) {
    user::Window* w = User().Windows().Find(dialog);
    if (w == nullptr) return 0;
    for (HWND child : w->children) {
        user::Window* c = User().Windows().Find(child);
        if (c != nullptr && c->id == static_cast<WORD>(id)) return child;
    }
    return 0;
}

int GetDlgCtrlID(HWND hwnd) {
    user::Window* w = User().Windows().Find(hwnd);
    return w != nullptr && w->IsChild() ? w->id : 0;
}

void SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    if (HWND item = GetDlgItem(dialog, id)) SetWindowText(item, text);
}

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) {
    HWND item = GetDlgItem(dialog, id);
    if (item == 0) {
        if (buffer != nullptr && size > 0) buffer[0] = '\0';
        return 0;
    }
    return GetWindowText(item, buffer, size);
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND item = GetDlgItem(dialog, id);
    return item != 0 ? SendMessage(item, message, wParam, lParam) : 0;
}
