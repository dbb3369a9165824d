// video_panel_owner.h: the owner window the video panel's own record names (0: Viewer's main
// window), for the code that moves panels with their owner.
#pragma once

#include "platform/api/win_types.h"

// False when the video panel has no readable record; then it is not moved.
bool VideoPanelOwner(HWND videoPanel, HWND& owner);
