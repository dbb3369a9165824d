// video_panel_record.h: the state of the video panel (the video control bar), in a moveable
// zero-filled global block under "DialogProp" like a panel record, but shorter and without a
// panel number: its place and size, its instance and owner, its three ordinary buttons (records
// as a panel's), the faces of its video buttons and the video buttons' own records.
// Invariant: a block smaller than a panel record is never taken for one (LockPanelRecord refuses
// it), so the panel code leaves the video panel alone.
#pragma once

#include "korivan/panels/panel_record.h"
#include "platform/api/win_types.h"

constexpr int VIDEO_PANEL_BUTTONS = 3;   // controls 256, 257, 258
constexpr int VIDEO_BUTTON_COUNT = 4;    // controls 259, 260, 261, 262
constexpr WORD FIRST_VIDEO_BUTTON_ID = 259;

struct VideoButtonRecord {
    COLORREF downCaptionColour;
    COLORREF upCaptionColour;
    char caption[CAPTION_SIZE];
    char command[TEXT_SIZE];
    WORD action;
};

struct VideoPanelRecord {
    INT posX;
    INT posY;
    INT designWidth;
    INT designHeight;
    HINSTANCE viewerInstance;
    HWND ownerWindow;
    ButtonRecord buttons[VIDEO_PANEL_BUTTONS];
    WORD offDownFaceId;
    WORD offUpFaceId;
    WORD onDownFaceId;
    WORD onUpFaceId;
    HBITMAP offDownFace;
    HBITMAP onDownFace;
    HBITMAP offUpFace;
    HBITMAP onUpFace;
    HBITMAP fullScreenFace;
    VideoButtonRecord videoButtons[VIDEO_BUTTON_COUNT];
    COLORREF backgroundColour;
};

static_assert(sizeof(VideoPanelRecord) < sizeof(PanelRecord), "a video panel record is never a panel record");

// Locks the video panel's record; nullptr when it has none or it cannot be locked.
VideoPanelRecord* LockVideoPanelRecord(HWND videoPanel);
void UnlockVideoPanelRecord(HWND videoPanel);
