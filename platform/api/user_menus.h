// user_menus.h: the system menu of a window (WS_SYSMENU): Restore, Move, Size, Minimize,
// Maximize, a separator, Close, a separator, Switch To..., and the calls that change its items.
// When it opens (Alt+Space, or a click on its box) the window gets WM_INITMENU and then
// WM_INITMENUPOPUP with the system-menu flag in lParam's high word; the opening is logged as
// {"ev":"menu","hwnd":..,"system":true,"items":[[command, state], ...]}.
// Elsewhere: the menu records (platform/user/system_menu.h).
#pragma once

#include "platform/api/win_types.h"

constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_SEPARATOR = 0x0800;

// The window's own copy of the system menu (revert TRUE: back to the standard one, answer 0);
// 0 for a window without WS_SYSMENU.
HMENU GetSystemMenu(HWND hwnd, BOOL revert);
// Answers the item's previous state (MF_ENABLED, MF_GRAYED, MF_DISABLED bits), -1 when the
// item does not exist.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);
// The item's state bits (MF_SEPARATOR for a separator), -1 when it does not exist.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuItemCount(HMENU menu);
// The command of the item at that position; 0 for a separator, -1 when it does not exist.
UINT GetMenuItemID(HMENU menu, int position);
