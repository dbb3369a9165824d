// panel_record.cpp: reaching a panel's record through its window property.
#include "korivan/panels/panel_record.h"

#include "korivan/host/viewer_link.h"
#include "platform/api/kernel_memory.h"
#include "platform/api/user_props.h"

HGLOBAL PanelRecordHandle(HWND panel) { return GetProp(panel, DIALOG_PROP); }

PanelRecord* LockPanelRecord(HWND panel) {
    HGLOBAL block = PanelRecordHandle(panel);
    if (block == 0) return nullptr;
    // A block smaller than a record is not a panel's: reading it would run past its end.
    if (GlobalSize(block) < sizeof(PanelRecord)) return nullptr;
    return static_cast<PanelRecord*>(GlobalLock(block));
}

void UnlockPanelRecord(HWND panel) {
    HGLOBAL block = PanelRecordHandle(panel);
    if (block != 0) GlobalUnlock(block);
}

HWND PanelOwnerWindow(const PanelRecord& record) {
    return record.ownerWindow != 0 ? record.ownerWindow : ViewerMainWindow(record.viewerInstance);
}
