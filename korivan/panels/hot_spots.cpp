// hot_spots.cpp: the hot spots' registration, hit test and binding operations.
#include "korivan/panels/hot_spots.h"

#include "korivan/host/calling_window.h"
#include "korivan/host/library_state.h"
#include "korivan/panels/binding_text.h"
#include "korivan/panels/bound_command.h"
#include "korivan/panels/bound_panel.h"
#include "korivan/panels/cursor_cache.h"
#include "korivan/panels/panel_actions.h"
#include "korivan/panels/panel_record.h"
#include "korivan/sound/mci_macros.h"
#include "korivan/sound/wave_devices.h"
#include "platform/api/kernel_modules.h"
#include "platform/api/kernel_strings.h"
#include "platform/api/user.h"
#include "platform/base/bounded_copy.h"

namespace {

constexpr int CLASS_NAME_SIZE = 128;
constexpr INT CURSOR_INDEX_COUNT = 3;

bool HasOwnCursor(INT cursorIndex) { return cursorIndex >= 0 && cursorIndex < CURSOR_INDEX_COUNT; }

bool InArea(const RECT& area, POINT point) {
    return point.x >= area.left && point.x < area.right && point.y >= area.top && point.y < area.bottom;
}

// The cursor reference moves with the binding: the old cursor is given back, the new one taken.
void SetCursorIndex(HotSpotRecord& hotSpot, INT cursorIndex) {
    if (HasOwnCursor(hotSpot.cursorIndex)) ReleaseCursor(CURSOR_FIRST_ID + hotSpot.cursorIndex);
    hotSpot.cursorIndex = cursorIndex;
    if (HasOwnCursor(cursorIndex)) AcquireCursor(CURSOR_FIRST_ID + cursorIndex);
}

// The locked record of the panel when the hot-spot number is in use, else nullptr (unlocked).
PanelRecord* LockHotSpotPanel(DWORD window, WORD panel, INT hotSpot, HWND& panelWindow) {
    PanelRecord* record = LockBoundPanel(window, panel, panelWindow);
    if (record == nullptr) return nullptr;
    if (hotSpot >= 0 && hotSpot < record->hotSpotCount && hotSpot < MAX_HOT_SPOTS) return record;
    UnlockPanelRecord(panelWindow);
    return nullptr;
}

}  // namespace

void RegisterHotSpots(HWND panel) {
    auto proc = reinterpret_cast<WNDENUMPROC>(GetProcAddress(Library().moduleHandle, "EnumHotSpotsProc"));
    if (proc != nullptr) EnumChildWindows(panel, proc, 0);
}

BOOL EnumHotSpotsProc(HWND child, LPARAM) {
    char className[CLASS_NAME_SIZE] = "";
    if (GetClassName(child, className, sizeof className) < 2 || lstrcmp(className, "Static") != 0) return 1;
    HWND panel = GetParent(child);
    PanelRecord* record = LockPanelRecord(panel);
    if (record == nullptr) return 1;
    // The record has 8 hot-spot slots; the templates have no more statics, and any more are ignored.
    if (record->hotSpotCount < MAX_HOT_SPOTS) {
        RECT area{};
        GetClientRect(child, &area);
        MapWindowPoints(child, panel, reinterpret_cast<POINT*>(&area), 2);
        record->hotSpots[record->hotSpotCount].area = area;
        ++record->hotSpotCount;
    }
    UnlockPanelRecord(panel);
    return 1;
}

INT HitTestHotSpots(HWND panel, POINT point) {
    PanelRecord* record = LockPanelRecord(panel);
    if (record == nullptr) return -1;
    INT hit = -1;
    for (INT i = 0; i < record->hotSpotCount && i < MAX_HOT_SPOTS; ++i) {
        if (InArea(record->hotSpots[i].area, point)) {
            hit = i;
            break;
        }
    }
    UnlockPanelRecord(panel);
    return hit;
}

WORD KRVSETHOTSPOTCMD(DWORD window, WORD panel, INT hotSpot, LPCSTR command, WORD action, INT cursorIndex) {
    CallingWindow(window, "KRVSETHOTSPOTCMD");
    HWND panelWindow = 0;
    PanelRecord* record = LockHotSpotPanel(window, panel, hotSpot, panelWindow);
    if (record == nullptr) return 0;
    if (FitsTextField(BindingText(command))) {
        HotSpotRecord& bound = record->hotSpots[hotSpot];
        platform::base::CopyBounded(bound.command, sizeof bound.command, BindingText(command));
        bound.action = action;
        bound.hasSound = 0;
        SetCursorIndex(bound, cursorIndex);
    }
    UnlockPanelRecord(panelWindow);
    return 0;
}

WORD SHC(DWORD window, WORD panel, INT hotSpot, LPCSTR command, WORD action, INT cursorIndex) {
    return KRVSETHOTSPOTCMD(window, panel, hotSpot, command, action, cursorIndex);
}

WORD KRVSETHOTSPOTAUDIOCMD(DWORD window, DWORD, DWORD, WORD panel, INT hotSpot, LPCSTR media, LPCSTR mciCommand,
                           LPCSTR waveFile, WORD waveFlags, INT cursorIndex) {
    CallingWindow(window, "KRVSETHOTSPOTAUDIOCMD");
    if (HasWaveDevice() == 0) return 0;
    HWND panelWindow = 0;
    PanelRecord* record = LockHotSpotPanel(window, panel, hotSpot, panelWindow);
    if (record == nullptr) return 0;
    SoundBinding sound{};
    if (ComposeSoundBinding(sound, MCI_HOT_SPOT_MACRO_FORMAT, media, mciCommand, waveFile, waveFlags)) {
        HotSpotRecord& bound = record->hotSpots[hotSpot];
        StoreSoundBinding(bound, sound);
        bound.action = ACTION_NONE;
        SetCursorIndex(bound, cursorIndex);
    }
    UnlockPanelRecord(panelWindow);
    return 0;
}

WORD SHAC(DWORD window, DWORD unused1, DWORD unused2, WORD panel, INT hotSpot, LPCSTR media, LPCSTR mciCommand,
          LPCSTR waveFile, WORD waveFlags, INT cursorIndex) {
    return KRVSETHOTSPOTAUDIOCMD(window, unused1, unused2, panel, hotSpot, media, mciCommand, waveFile, waveFlags,
                                 cursorIndex);
}
