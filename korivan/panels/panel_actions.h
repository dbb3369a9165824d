// panel_actions.h: the panel actions that a button press or a hot-spot click carries out before
// its sound or macro: remove or hide this panel, the others, or all of them.
// The action runs with Viewer's main window as the context window, and may destroy the panel
// it came from: callers copy what they need out of the record and unlock it first.
#pragma once

#include "platform/api/win_types.h"

constexpr WORD ACTION_NONE = 0;
constexpr WORD ACTION_REMOVE_THIS = 1;
constexpr WORD ACTION_REMOVE_OTHERS = 2;
constexpr WORD ACTION_REMOVE_ALL = 3;
constexpr WORD ACTION_HIDE_THIS = 5;
constexpr WORD ACTION_HIDE_OTHERS = 6;
constexpr WORD ACTION_HIDE_ALL = 7;

// Carries out `action` for panel number `panel`; 0, 4 and values above 7 do nothing. After
// removing or hiding the others, the focus goes to `focusAfter` unless it is 0.
void CarryOutPanelAction(HWND mainWindow, INT panel, WORD action, HWND focusAfter);
