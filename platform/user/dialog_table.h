// dialog_table.h: the dialogs of one machine: for each window made from a template (or of a
// class that calls DefDlgProc), its dialog procedure, its dialog longs and its font.
// The dialog longs live here rather than in the window's extra bytes because DWL_DLGPROC carries
// a native procedure address, wider than the 32 bits the extra bytes give each long.
// Invariants: every record's window is live (ForgetDialog runs when a window is destroyed); a
// font the dialog manager made for DS_SETFONT is deleted with its dialog, after its controls.
// While a dialog's window is being created its record waits as `pending` and the first message
// the new window hands to DefDlgProc adopts it, so the procedure sees WM_NCCREATE and WM_CREATE.
// Elsewhere: creating dialogs (dialog_manager.h), the flat calls (dialog_api.cpp).
#pragma once

#include <map>
#include <optional>

#include "platform/api/user_dialogs.h"

namespace platform::user {

struct DialogRecord {
    DLGPROC proc = nullptr;
    LONG_PTR msgResult = 0;     // DWL_MSGRESULT
    bool msgResultSet = false;  // the procedure stored DWL_MSGRESULT while answering a message
    LONG_PTR user = 0;          // DWL_USER
    HFONT font = 0;             // WM_SETFONT / WM_GETFONT
    HFONT ownedFont = 0;        // made for the template's DS_SETFONT; deleted with the dialog
};

class DialogTable {
public:
    DialogRecord* Find(HWND hwnd);
    // The record of hwnd, adopting the pending one when hwnd has none yet.
    DialogRecord* FindOrAdopt(HWND hwnd);
    DialogRecord& Add(HWND hwnd, const DialogRecord& record);
    void Remove(HWND hwnd);
    const std::map<HWND, DialogRecord>& All() const { return m_dialogs; }

    std::optional<DialogRecord> pending;

private:
    std::map<HWND, DialogRecord> m_dialogs;
};

}  // namespace platform::user
