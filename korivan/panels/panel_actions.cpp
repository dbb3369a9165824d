// panel_actions.cpp: each action as the panel operations that carry it out.
#include "korivan/panels/panel_actions.h"

#include "korivan/host/library_state.h"
#include "korivan/panels/panel_lifecycle.h"
#include "korivan/panels/panel_lists.h"
#include "korivan/panels/panel_table.h"
#include "platform/api/user.h"

namespace {

// Removes (or hides) every existing panel of the instance but `panel`.
void ForEachOtherPanel(HWND mainWindow, INT panel, bool remove) {
    HINSTANCE viewerInstance = WindowInstance(mainWindow);
    for (INT other = 0; other < PANEL_COUNT; ++other) {
        if (other == panel || PanelExists(viewerInstance, other) == 0) continue;
        if (remove)
            KRVREMOVEPANEL(mainWindow, other);
        else
            KRVHIDEPANEL(mainWindow, static_cast<WORD>(other));
    }
}

}  // namespace

void CarryOutPanelAction(HWND mainWindow, INT panel, WORD action, HWND focusAfter) {
    switch (action) {
        case ACTION_REMOVE_THIS: KRVREMOVEPANEL(mainWindow, panel); break;
        case ACTION_REMOVE_OTHERS:
            ForEachOtherPanel(mainWindow, panel, true);
            if (focusAfter != 0) SetFocus(focusAfter);
            break;
        case ACTION_REMOVE_ALL: KRVREMOVEPANELWSTR(mainWindow, "ALL"); break;
        case ACTION_HIDE_THIS: KRVHIDEPANEL(mainWindow, static_cast<WORD>(panel)); break;
        case ACTION_HIDE_OTHERS:
            ForEachOtherPanel(mainWindow, panel, false);
            if (focusAfter != 0) SetFocus(focusAfter);
            break;
        case ACTION_HIDE_ALL: KRVHIDEPANELWSTR(mainWindow, "ALL"); break;
        default: break;
    }
}
