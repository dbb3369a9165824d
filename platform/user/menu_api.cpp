// menu_api.cpp: the flat menu calls over the system menus.
#include "platform/api/user_menus.h"
#include "platform/api/user_windows.h"
#include "platform/core/system.h"
#include "platform/user/system_menu.h"
#include "platform/user/user_state.h"

namespace {

using platform::user::Menu;
using platform::user::MenuItem;
using platform::user::User;

constexpr UINT NO_ITEM = static_cast<UINT>(-1);
constexpr UINT STATE_BITS = MF_GRAYED | MF_DISABLED;

MenuItem* ItemOf(HMENU menu, UINT item, UINT flags) {
    Menu* record = User().Menus().Find(menu);
    return record != nullptr ? platform::user::FindMenuItem(*record, item, flags) : nullptr;
}

}  // namespace

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
    if (!IsWindow(hwnd) || (static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & WS_SYSMENU) == 0) return 0;
    if (revert) {
        User().Menus().Forget(hwnd);
        return 0;
    }
    return User().Menus().SystemMenuOf(hwnd);
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) {
    MenuItem* target = ItemOf(menu, item, flags);
    if (target == nullptr) return -1;
    UINT previous = target->state & STATE_BITS;
    target->state = (target->state & ~STATE_BITS) | (flags & STATE_BITS);
    return static_cast<BOOL>(previous);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    MenuItem* target = ItemOf(menu, item, flags);
    return target != nullptr ? target->state : NO_ITEM;
}

int GetMenuItemCount(HMENU menu) {
    Menu* record = User().Menus().Find(menu);
    return record != nullptr ? static_cast<int>(record->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    if (position < 0) return NO_ITEM;
    MenuItem* target = ItemOf(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return target != nullptr ? target->command : NO_ITEM;
}
