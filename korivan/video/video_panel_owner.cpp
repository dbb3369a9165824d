// video_panel_owner.cpp: the video panel's record is made by the video set-up, which is not part
// of the library yet; until it is, no video panel has a record to read.
#include "korivan/video/video_panel_owner.h"

bool VideoPanelOwner(HWND, HWND& owner) {
    owner = 0;
    return false;
}
