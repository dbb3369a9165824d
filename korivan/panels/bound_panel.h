// bound_panel.h: the panel that a binding operation (button and hot-spot commands, sounds and
// colours) acts on, found as every exported operation finds it: the attached instance of the
// context window, then its panel table entry for the number.
#pragma once

#include "korivan/panels/panel_record.h"
#include "platform/api/win_types.h"

// The record of the panel, locked; nullptr when the instance is not served, the number is not
// 0..33, the panel does not exist or its record cannot be locked. The caller unlocks it with
// UnlockPanelRecord(panelWindow).
PanelRecord* LockBoundPanel(DWORD contextWindow, WORD panel, HWND& panelWindow);
