// video_panel.h: the video panel (video control bar, template 1100) run by VideoPanelProc: three
// ordinary buttons the title binds (256..258, KRV_ODBtn), the choice pair (259, 260), the
// full-screen switch (261) and the "Sound" switch (262) (KRV_ODVidBtn), whose lamps follow the
// instance's configuration word and whose presses change it. Its look comes from descriptor 500;
// its record is the video panel record. One per instance (videoPanelWindow).
// Elsewhere: making it (video_setup.h), the video buttons (video_button.h).
#pragma once

#include "korivan/video/video_panel_record.h"
#include "platform/api/win_types.h"

constexpr WORD VIDEO_PANEL_TEMPLATE = 1100;

BOOL VideoPanelProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Descriptor 500 into the record, then its pictures: the ordinary buttons' faces through the
// bitmap cache, the video buttons' faces and the full-screen face as bitmaps of the record's own.
void LoadVideoPanelResources(HWND dialog, VideoPanelRecord& record);
void FreeVideoPanelResources(const VideoPanelRecord& record);
// A device bitmap of the "DATA" picture, realised through the library palette; 0 when it cannot
// be made. Not cached: the caller deletes it.
HBITMAP LoadDataBitmap(HWND window, WORD id);
