// system_menu.h: the system menus of windows: one standard menu (Restore, Move, Size, Minimize,
// Maximize, a separator, Close, a separator, Switch To...) copied for a window when it first asks
// (GetSystemMenu) or when its menu first opens, and kept until the window goes or reverts it.
// Invariants: a window has at most one copy; every copy's window is live (ForgetSystemMenu runs
// when a window is destroyed). Opening refreshes the items the system keeps in step with the
// window (Restore, Move, Size, Minimize, Maximize), then the window may change them in
// WM_INITMENUPOPUP; Close and Switch To keep what the window set.
// Elsewhere: the flat calls (menu_api.cpp), the keys and clicks that open it (input.cpp).
#pragma once

#include <map>
#include <vector>

#include "platform/api/user_menus.h"
#include "platform/base/handle_table.h"

namespace platform::user {

struct MenuItem {
    UINT command = 0;  // 0 for a separator
    UINT state = 0;    // MF_GRAYED, MF_DISABLED; MF_SEPARATOR for a separator
};

struct Menu {
    HWND window = 0;  // whose system menu this is
    std::vector<MenuItem> items;
};

class MenuTable {
public:
    MenuTable();

    Menu* Find(HMENU menu) const { return m_menus.Find(menu); }
    // The window's copy, made when it has none; 0 when no handle is left.
    HMENU SystemMenuOf(HWND hwnd);
    // Drops the window's copy, if any.
    void Forget(HWND hwnd);
    // Each window with a copy, and the copy's handle.
    const std::map<HWND, HMENU>& ByWindow() const { return m_byWindow; }

private:
    base::HandleTable<Menu> m_menus;
    std::map<HWND, HMENU> m_byWindow;
};

// The item that `item` names under MF_BYPOSITION or MF_BYCOMMAND; nullptr when none.
MenuItem* FindMenuItem(Menu& menu, UINT item, UINT flags);
// Sets the system-kept items from the window's style and state.
void RefreshSystemItems(Menu& menu, DWORD style, bool iconic, bool zoomed);

// Opens the window's system menu (WS_SYSMENU only): refresh, WM_INITMENU, WM_INITMENUPOPUP with
// the system flag, then the "menu" event. Nobody picks an item, so it closes again unchosen.
void OpenSystemMenu(HWND hwnd);
void ForgetSystemMenu(HWND hwnd);

}  // namespace platform::user
