// panel_table.cpp: the panel table of the one instance record.
#include "korivan/panels/panel_table.h"

#include "korivan/host/library_state.h"
#include "korivan/panels/panel_record.h"

namespace {

bool IsPanelNumber(INT panel) { return panel >= 0 && panel < PANEL_COUNT; }

}  // namespace

HWND PanelWindow(HINSTANCE viewerInstance, INT panel) {
    const InstanceRecord* instance = AttachedInstance(viewerInstance);
    if (instance == nullptr || !IsPanelNumber(panel)) return 0;
    return instance->panelTable[panel].panelWindow;
}

WORD PanelExists(HINSTANCE viewerInstance, INT panel) { return PanelWindow(viewerInstance, panel) != 0 ? 1 : 0; }

void RegisterPanelWindow(HINSTANCE viewerInstance, INT panel, HWND window) {
    InstanceRecord* instance = AttachedInstance(viewerInstance);
    if (instance == nullptr || !IsPanelNumber(panel)) return;
    instance->panelTable[panel] = {static_cast<WORD>(FIRST_TEMPLATE_ID + panel), window};
}

void ClearPanelWindow(HINSTANCE viewerInstance, WORD templateId) {
    InstanceRecord* instance = AttachedInstance(viewerInstance);
    INT panel = static_cast<INT>(templateId - FIRST_TEMPLATE_ID);
    if (instance == nullptr || !IsPanelNumber(panel)) return;
    instance->panelTable[panel].panelWindow = 0;
}
