// system_menu.cpp: the standard system menu, its copies, and opening it.
#include "platform/user/system_menu.h"

#include <utility>

#include "platform/api/user_messages.h"
#include "platform/api/user_windows.h"
#include "platform/base/handle_ranges.h"
#include "platform/core/system.h"
#include "platform/user/user_state.h"

namespace platform::user {

namespace {

constexpr UINT STATE_BITS = MF_GRAYED | MF_DISABLED;

std::vector<MenuItem> StandardItems() {
    return {{SC_RESTORE, 0}, {SC_MOVE, 0},  {SC_SIZE, 0}, {SC_MINIMIZE, 0}, {SC_MAXIMIZE, 0},
            {0, MF_SEPARATOR}, {SC_CLOSE, 0}, {0, MF_SEPARATOR}, {SC_TASKLIST, 0}};
}

void SetGrayed(Menu& menu, UINT command, bool grayed) {
    if (MenuItem* item = FindMenuItem(menu, command, MF_BYCOMMAND)) {
        item->state = grayed ? (item->state | MF_GRAYED) : (item->state & ~STATE_BITS);
    }
}

void LogOpening(HWND hwnd, const Menu& menu) {
    std::vector<std::pair<std::int64_t, std::int64_t>> items;
    for (const MenuItem& item : menu.items) items.emplace_back(item.command, item.state);
    Sys().Log().Write(Event("menu").Int("hwnd", hwnd).Bool("system", true).IntPairs("items", items));
}

}  // namespace

MenuTable::MenuTable() : m_menus(base::MENU_HANDLES.first, base::MENU_HANDLES.last, base::MENU_HANDLES.step) {}

HMENU MenuTable::SystemMenuOf(HWND hwnd) {
    if (auto it = m_byWindow.find(hwnd); it != m_byWindow.end()) return it->second;
    auto menu = std::make_unique<Menu>();
    menu->window = hwnd;
    menu->items = StandardItems();
    HMENU handle = m_menus.Add(std::move(menu));
    if (handle == 0) {
        Sys().Log().Error("GetSystemMenu: no menu handle is left");
        return 0;
    }
    m_byWindow.emplace(hwnd, handle);
    return handle;
}

void MenuTable::Forget(HWND hwnd) {
    auto it = m_byWindow.find(hwnd);
    if (it == m_byWindow.end()) return;
    m_menus.Remove(it->second);
    m_byWindow.erase(it);
}

MenuItem* FindMenuItem(Menu& menu, UINT item, UINT flags) {
    if ((flags & MF_BYPOSITION) != 0) return item < menu.items.size() ? &menu.items[item] : nullptr;
    for (MenuItem& candidate : menu.items) {
        if ((candidate.state & MF_SEPARATOR) == 0 && candidate.command == item) return &candidate;
    }
    return nullptr;
}

void RefreshSystemItems(Menu& menu, DWORD style, bool iconic, bool zoomed) {
    SetGrayed(menu, SC_RESTORE, !iconic && !zoomed);
    SetGrayed(menu, SC_MOVE, zoomed);
    SetGrayed(menu, SC_SIZE, (style & WS_THICKFRAME) == 0 || iconic || zoomed);
    SetGrayed(menu, SC_MINIMIZE, (style & WS_MINIMIZEBOX) == 0 || iconic);
    SetGrayed(menu, SC_MAXIMIZE, (style & WS_MAXIMIZEBOX) == 0 || zoomed);
}

void OpenSystemMenu(HWND hwnd) {
    DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    if (!IsWindow(hwnd) || (style & WS_SYSMENU) == 0) return;
    HMENU handle = User().Menus().SystemMenuOf(hwnd);
    Menu* menu = User().Menus().Find(handle);
    if (menu == nullptr) return;
    RefreshSystemItems(*menu, style, IsIconic(hwnd) != FALSE, IsZoomed(hwnd) != FALSE);
    SendMessage(hwnd, WM_INITMENU, handle, 0);
    if (!IsWindow(hwnd)) return;
    SendMessage(hwnd, WM_INITMENUPOPUP, handle, MAKELPARAM(0, TRUE));
    // The window may have gone, or reverted its menu, while it prepared it.
    menu = IsWindow(hwnd) ? User().Menus().Find(handle) : nullptr;
    if (menu != nullptr) LogOpening(hwnd, *menu);
}

void ForgetSystemMenu(HWND hwnd) { User().Menus().Forget(hwnd); }

}  // namespace platform::user
