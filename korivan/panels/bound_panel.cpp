// bound_panel.cpp: from a macro's context window and panel number to the locked record.
#include "korivan/panels/bound_panel.h"

#include "korivan/host/library_state.h"
#include "korivan/panels/panel_table.h"

PanelRecord* LockBoundPanel(DWORD contextWindow, WORD panel, HWND& panelWindow) {
    HINSTANCE viewerInstance = WindowInstance(static_cast<HWND>(LOWORD(contextWindow)));
    panelWindow = PanelWindow(viewerInstance, static_cast<INT>(panel));
    return panelWindow != 0 ? LockPanelRecord(panelWindow) : nullptr;
}
