// video_panel_owner.cpp: the owner the video panel's record names.
#include "korivan/video/video_panel_owner.h"

#include "korivan/video/video_panel_record.h"

bool VideoPanelOwner(HWND videoPanel, HWND& owner) {
    owner = 0;
    VideoPanelRecord* record = LockVideoPanelRecord(videoPanel);
    if (record == nullptr) return false;
    owner = record->ownerWindow;
    UnlockVideoPanelRecord(videoPanel);
    return true;
}
