// panel_record.h: the state of one panel, in a moveable zero-filled global block whose handle
// hangs on the panel window as the property "DialogProp" from WM_INITDIALOG to WM_NCDESTROY.
// Invariants: whoever needs the record gets the property, locks the block for one operation and
// unlocks it before returning; code that may destroy the panel copies what it needs and unlocks
// first. Texts are zero-terminated in their fixed buffers.
// Elsewhere: creating the block (panel_lifecycle.cpp), freeing it (panel_dialog.cpp).
#pragma once

#include "platform/api/win_types.h"

constexpr int MAX_BUTTONS = 30;
constexpr int MAX_HOT_SPOTS = 8;
constexpr int CAPTION_SIZE = 26;  // 25 characters and the zero
constexpr int TEXT_SIZE = 128;    // commands, sounds, file names: 127 characters and the zero
constexpr WORD FIRST_BUTTON_ID = 256;
constexpr WORD FIRST_TEMPLATE_ID = 1000;
constexpr INT BACKGROUND_COLOUR_FILL = -1;
constexpr INT BACKGROUND_PICTURE_FILE = -2;
constexpr INT BACKGROUND_VIDEO_FILE = -3;
constexpr INT BACKGROUND_SHOW_ITEM = -4;
constexpr INT TILE_FULL_SCREEN = -2;  // tileId of the full-screen panels 28, 29 and 33
constexpr WORD DEFAULT_SLIDE_INTERVAL = 10000;

inline constexpr char DIALOG_PROP[] = "DialogProp";

struct ButtonRecord {
    INT captionSizeStep;
    INT downFaceId;
    INT upFaceId;
    COLORREF downCaptionColour;
    COLORREF upCaptionColour;
    char caption[CAPTION_SIZE];
    char command[TEXT_SIZE];
    WORD hasSound;
    char sound[TEXT_SIZE];
    WORD soundFlags;
    WORD action;
    INT captionAlign;
    WORD captionReserved;
    WORD captionAlignFlags;
};

struct HotSpotRecord {
    char command[TEXT_SIZE];
    RECT area;
    WORD action;
    INT cursorIndex;
    WORD hasSound;
    char sound[TEXT_SIZE];
    WORD soundFlags;
};

struct PanelRecord {
    WORD templateId;
    INT posX;
    INT posY;
    INT designWidth;
    INT designHeight;
    HINSTANCE viewerInstance;
    HWND ownerWindow;
    RECT sequenceRect;
    WORD sequenceStep;
    char sequenceSound[TEXT_SIZE];
    WORD sequenceInterval;
    WORD buttonCount;
    WORD hotSpotCount;
    INT backgroundId;
    WORD showListActive;
    WORD slideInterval;
    WORD showLoops;
    WORD showInteractive;
    char soundFile[TEXT_SIZE];
    char pictureFile[TEXT_SIZE];
    char videoFile[TEXT_SIZE];
    INT tileId;
    COLORREF backgroundColour;
    char closeMacro[TEXT_SIZE];
    ButtonRecord buttons[MAX_BUTTONS];
    HotSpotRecord hotSpots[MAX_HOT_SPOTS];
};

// The panel's record block ("DialogProp"), 0 when it has none.
HGLOBAL PanelRecordHandle(HWND panel);
// Locks the panel's record; nullptr when it has none or it cannot be locked.
PanelRecord* LockPanelRecord(HWND panel);
void UnlockPanelRecord(HWND panel);

// The panel's owner: its record's ownerWindow, or Viewer's main window when that is 0.
HWND PanelOwnerWindow(const PanelRecord& record);
