// dialog_table.cpp: dialog records by window.
#include "platform/user/dialog_table.h"

namespace platform::user {

DialogRecord* DialogTable::Find(HWND hwnd) {
    auto it = m_dialogs.find(hwnd);
    return it == m_dialogs.end() ? nullptr : &it->second;
}

DialogRecord* DialogTable::FindOrAdopt(HWND hwnd) {
    if (DialogRecord* record = Find(hwnd)) return record;
    if (!pending) return nullptr;
    DialogRecord& adopted = Add(hwnd, *pending);
    pending.reset();
    return &adopted;
}

DialogRecord& DialogTable::Add(HWND hwnd, const DialogRecord& record) {
    return m_dialogs.insert_or_assign(hwnd, record).first->second;
}

void DialogTable::Remove(HWND hwnd) { m_dialogs.erase(hwnd); }

}  // namespace platform::user
