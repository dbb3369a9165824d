// panel_table.h: the instance's table from panel number (0..33) to panel window.
// Invariant: an entry is set only by a successful create (RegisterPanelWindow) and cleared only
// by the panel's own WM_NCDESTROY or by attach.
#pragma once

#include "platform/api/win_types.h"

// The window of that panel; 0 when the instance is not attached, the number is outside 0..33 or
// the panel does not exist.
HWND PanelWindow(HINSTANCE viewerInstance, INT panel);
WORD PanelExists(HINSTANCE viewerInstance, INT panel);
// Enters the window as that panel; nothing when the instance is not attached.
void RegisterPanelWindow(HINSTANCE viewerInstance, INT panel, HWND window);
// Clears the entry whose template id is given, as a panel does when its window goes.
void ClearPanelWindow(HINSTANCE viewerInstance, WORD templateId);
