// video_panel_record.cpp: the record under "DialogProp", checked for its size before it is used.
#include "korivan/video/video_panel_record.h"

#include "platform/api/kernel_memory.h"
#include "platform/api/user_props.h"

VideoPanelRecord* LockVideoPanelRecord(HWND videoPanel) {
    auto block = static_cast<HGLOBAL>(GetProp(videoPanel, DIALOG_PROP));
    if (block == 0 || GlobalSize(block) < sizeof(VideoPanelRecord)) return nullptr;
    return static_cast<VideoPanelRecord*>(GlobalLock(block));
}

void UnlockVideoPanelRecord(HWND videoPanel) { GlobalUnlock(static_cast<HGLOBAL>(GetProp(videoPanel, DIALOG_PROP))); }
