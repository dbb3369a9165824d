// panel_dialog.cpp: PanelDlg's message dispatch, the panel's initialisation and its teardown.
// Every handler locks the record for its own duration; code that may destroy the panel (a button
// press, a hot-spot click) is handed only the window and copies what it needs itself.
#include "korivan/panels/panel_dialog.h"

#include <algorithm>

#include "korivan/host/library_palette.h"
#include "korivan/host/picture_palette.h"
#include "korivan/host/library_state.h"
#include "korivan/host/main_window.h"
#include "korivan/host/pending_clicks.h"
#include "korivan/host/secondary_windows.h"
#include "korivan/host/system_commands.h"
#include "korivan/host/viewer_link.h"
#include "korivan/panels/button_class.h"
#include "korivan/panels/button_commands.h"
#include "korivan/panels/cursor_cache.h"
#include "korivan/panels/hot_spots.h"
#include "korivan/panels/layout_scale.h"
#include "korivan/panels/panel_descriptor.h"
#include "korivan/panels/panel_paint.h"
#include "korivan/panels/panel_record.h"
#include "korivan/panels/panel_table.h"
#include "korivan/panels/panel_timers.h"
#include "korivan/shows/show_list.h"
#include "korivan/shows/show_player.h"
#include "korivan/shows/wave_file.h"
#include "korivan/sound/show_pause.h"
#include "korivan/sound/sound_playback.h"
#include "korivan/sound/wave_devices.h"
#include "platform/api/kernel_memory.h"
#include "platform/api/mmsystem_mci.h"
#include "platform/api/mmsystem_wave.h"
#include "platform/api/user.h"

namespace {

constexpr LONG MAX_SELFCLOSE_TENTHS = 650;
constexpr UINT MAX_SELFCLOSE_MS = 65000;
constexpr INT SHOW_PANEL = 33;
constexpr INT VIDEO_PANEL = 29;
constexpr INT PICTURE_PANEL = 28;
constexpr INT CURSOR_HAND = 401;

POINT ClientPoint(LPARAM lParam) {
    DWORD value = static_cast<DWORD>(lParam);
    return POINT{static_cast<INT>(LOWORD(value)), static_cast<INT>(HIWORD(value))};
}

WORD MainCaptionShown(HINSTANCE viewerInstance) {
    const InstanceRecord* instance = AttachedInstance(viewerInstance);
    return instance != nullptr ? instance->mainCaptionShown : 0;
}

void SizeAndPlace(HWND panel, PanelRecord& record) {
    INT maxHeight = MainCaptionShown(record.viewerInstance) != 0 ? MAX_HEIGHT_WITH_CAPTION : MAX_HEIGHT_WITHOUT_CAPTION;
    SIZE size = LayoutPanelSize(panel, record.designWidth, record.designHeight, maxHeight);
    SetWindowPos(panel, 0, record.posX, record.posY, size.cx, size.cy, SWP_NOZORDER);
}

// A full-screen item covers the screen; its hot-spot area covers the panel, and the video window
// is centred in it.
void CoverScreen(HWND panel, const PanelRecord& record) {
    RECT desktop{};
    GetWindowRect(GetDesktopWindow(), &desktop);
    SetWindowPos(panel, 0, 0, 0, desktop.right - desktop.left, desktop.bottom - desktop.top, SWP_NOZORDER);
    RECT client{};
    GetClientRect(panel, &client);
    if (HWND area = GetDlgItem(panel, FULL_SCREEN_AREA_ID); area != 0)
        SetWindowPos(area, 0, 0, 0, client.right, client.bottom, SWP_NOZORDER);
    if (record.videoFile[0] == '\0') return;
    if (HWND video = GetDlgItem(panel, VIDEO_WINDOW_ID); video != 0) {
        RECT rect{};
        GetWindowRect(video, &rect);
        int x = (client.right - (rect.right - rect.left)) / 2;
        int y = (client.bottom - (rect.bottom - rect.top)) / 2;
        SetWindowPos(video, 0, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
}

BOOL InitialisePanel(HWND panel, HGLOBAL block) {
    SetProp(panel, DIALOG_PROP, block);
    if (PanelRecord* record = LockPanelRecord(panel); record != nullptr) {
        LoadPanelResources(panel, *record);
        SizeAndPlace(panel, *record);
        if (record->pictureFile[0] != '\0' || record->videoFile[0] != '\0') CoverScreen(panel, *record);
        UnlockPanelRecord(panel);
    }
    RegisterHotSpots(panel);
    FlushPendingClicks();
    if (HWND parent = GetParent(panel); parent != 0) SetFocus(parent);
    return FALSE;
}

BOOL OnEraseBackground(HWND panel, HDC dc) {
    PanelRecord* record = LockPanelRecord(panel);
    if (record == nullptr) return TRUE;
    if (record->templateId == PAGE_TEMPLATE_ID) PaintPanelBackground(panel, dc, *record, VisiblePanelRect(panel, *record));
    UnlockPanelRecord(panel);
    return TRUE;
}

BOOL OnShowWindow(HWND panel, BOOL shown) {
    PanelRecord* record = LockPanelRecord(panel);
    if (record == nullptr) return FALSE;
    if (shown) {
        InstanceRecord* instance = AttachedInstance(record->viewerInstance);
        if (instance != nullptr && instance->waitCursorSet != 0) {
            SetClassWord(ViewerMainWindow(record->viewerInstance), GCW_HCURSOR, LoadCursor(0, IDC_ARROW));
            instance->waitCursorSet = 0;
        }
    } else {
        TilePanel(panel, *record);
    }
    UnlockPanelRecord(panel);
    return FALSE;
}

BOOL OnSetCursor(HWND panel) {
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(panel, &point);
    return SetHotSpotCursor(panel, point);
}

void StartSelfClose(HWND panel, LPARAM lParam) {
    LONG tenths = static_cast<LONG>(static_cast<DWORD>(lParam));
    UINT milliseconds = tenths > MAX_SELFCLOSE_TENTHS ? MAX_SELFCLOSE_MS
                                                      : static_cast<UINT>(LOWORD(static_cast<DWORD>(lParam)) * 100);
    SetPanelTimer(panel, TIMER_SELFCLOSE, milliseconds);
}

HINSTANCE RecordInstance(HWND panel, bool& found) {
    PanelRecord* record = LockPanelRecord(panel);
    found = record != nullptr;
    HINSTANCE viewerInstance = found ? record->viewerInstance : 0;
    if (found) UnlockPanelRecord(panel);
    return viewerInstance;
}

void ForceClose(HWND panel, LPARAM lParam) {
    bool found = false;
    HINSTANCE viewerInstance = RecordInstance(panel, found);
    if (!found || AttachedInstance(viewerInstance) == nullptr) return;
    HWND main = ViewerMainWindow(viewerInstance);
    KRVSETHOTSPOTCMD(main, LOWORD(static_cast<DWORD>(lParam)), 0, "", 1, 0);
    PostForcedClick(panel);
}

BOOL OnCommand(HWND panel, WPARAM id, LPARAM lParam) {
    if (id >= FIRST_BUTTON_ID && id < FIRST_BUTTON_ID + MAX_BUTTONS) {
        PressButton(panel, static_cast<INT>(id - FIRST_BUTTON_ID));
        return TRUE;
    }
    if (id == CMD_SELFCLOSE) StartSelfClose(panel, lParam);
    if (id == CMD_FORCECLOSE) ForceClose(panel, lParam);
    return FALSE;
}

BOOL OnSystemCommand(HWND panel, WPARAM wParam) {
    bool found = false;
    HINSTANCE viewerInstance = RecordInstance(panel, found);
    if (!found) return FALSE;
    switch (wParam & 0xFFF0) {
        case SC_NEXTWINDOW:
        case SC_PREVWINDOW:
        case SC_KEYMENU:
        case SC_TASKLIST:
        case SC_SCREENSAVE: return SystemCommandAllowed(viewerInstance) != 0 ? FALSE : TRUE;
        case SC_CLOSE: return CloseAllowed(viewerInstance, panel) != 0 ? FALSE : TRUE;
        default: return FALSE;
    }
}

void FocusParent(HWND panel) {
    if (HWND parent = GetParent(panel); parent != 0) SetFocus(parent);
}

// The right button pauses a show, replays a full-screen picture's sound, or clicks.
BOOL OnRightButtonDown(HWND panel, LPARAM lParam) {
    PanelRecord* record = LockPanelRecord(panel);
    if (record == nullptr) return ClickHotSpot(panel, ClientPoint(lParam));
    HINSTANCE viewerInstance = record->viewerInstance;
    if (PanelExists(viewerInstance, SHOW_PANEL) || PanelExists(viewerInstance, VIDEO_PANEL)) {
        const InstanceRecord* instance = AttachedInstance(viewerInstance);
        bool runningNonInteractive = instance != nullptr && instance->fullScreenShowActive != 0 && record->showInteractive == 0;
        if (!runningNonInteractive) ToggleShowPause(*record);
        SetFocus(PanelOwnerWindow(*record));
        UnlockPanelRecord(panel);
        return TRUE;
    }
    if (PanelExists(viewerInstance, PICTURE_PANEL)) {
        if (record->soundFile[0] != '\0') {
            if (HasRealWaveDevice() == 1)
                PlayWaveFile(panel, viewerInstance, record->soundFile, 0);
            else if (HasWaveDevice() == 1)
                sndPlaySound(record->soundFile, SND_NODEFAULT);
        }
        SetFocus(record->ownerWindow != 0 ? record->ownerWindow : GetParent(panel));
        UnlockPanelRecord(panel);
        return TRUE;
    }
    UnlockPanelRecord(panel);
    return ClickHotSpot(panel, ClientPoint(lParam));
}

// A sound or video ended: close its device, then advance the show, end a video, or wait while
// the show is paused.
BOOL OnMciNotify(HWND panel, LPARAM lParam) {
    auto device = static_cast<MCIDEVICEID>(LOWORD(static_cast<DWORD>(lParam)));
    MCI_GETDEVCAPS_PARMS caps{};
    caps.dwItem = MCI_GETDEVCAPS_HAS_VIDEO;
    DWORD hasVideo = 0;
    if (mciSendCommand(device, MCI_GETDEVCAPS, MCI_GETDEVCAPS_ITEM | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&caps)) == 0)
        hasVideo = caps.dwReturn;
    MCI_GENERIC_PARMS close{};
    mciSendCommand(device, MCI_CLOSE, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&close));
    PanelRecord* record = LockPanelRecord(panel);
    if (record == nullptr) {
        EndShow(panel);
        return FALSE;
    }
    InstanceRecord* instance = AttachedInstance(record->viewerInstance);
    if (instance != nullptr) {
        instance->mciDeviceId = 0;
        // The palette a closed video reported went with its device.
        if (instance->picturePaletteReported != 0) DropPicturePalette(*instance);
    }
    if (record->showListActive == 0) {
        if (hasVideo != 0) EndShow(panel);
    } else if (instance != nullptr && (instance->showPaused & 1) != 0) {
        SetPanelTimer(panel, TIMER_SHOWITEM, record->slideInterval);
    } else {
        WORD entry = SHOW_ENTRY_SKIP;
        while (entry == SHOW_ENTRY_SKIP)
            entry = ReadShowEntry(nullptr, nullptr, record->pictureFile, record->videoFile, record->soundFile,
                                  record->showLoops, 0);
        if (entry == SHOW_ENTRY_READY)
            InvalidateRect(panel, nullptr, TRUE);
        else
            EndShow(panel);
    }
    UnlockPanelRecord(panel);
    return FALSE;
}

void StopPanelSound(const PanelRecord& record) {
    InstanceRecord* instance = AttachedInstance(record.viewerInstance);
    if (instance == nullptr || record.soundFile[0] == '\0') return;
    if (instance->mciDeviceId != 0)
        StopWaveFile(instance->mciDeviceId);
    else
        StopMciSoundFile(record.viewerInstance, record.soundFile);
}

// The panel's last message: stop its sound, close its list, clear its table entry, give back
// what it holds and free its record.
BOOL OnNcDestroy(HWND panel) {
    HGLOBAL block = PanelRecordHandle(panel);
    if (block == 0) {
        RemoveProp(panel, DIALOG_PROP);
        return FALSE;
    }
    PanelRecord* record = LockPanelRecord(panel);
    if (record == nullptr) {
        GlobalFree(block);
        RemoveProp(panel, DIALOG_PROP);
        return FALSE;
    }
    StopPanelSound(*record);
    if (record->showListActive != 0) ReadShowEntry(nullptr, nullptr, nullptr, nullptr, nullptr, 0, 1);
    HINSTANCE viewerInstance = record->viewerInstance;
    // Panel 28 is left out: it took no reference on cursor 401, and its painter puts back the
    // cursor it found, so its end leaves the cursor as it is.
    bool showOrVideo =
        PanelWindow(viewerInstance, SHOW_PANEL) == panel || PanelWindow(viewerInstance, VIDEO_PANEL) == panel;
    if (showOrVideo) {
        SetCursor(LoadCursor(0, IDC_ARROW));
        ReleaseCursor(CURSOR_HAND);
    }
    if (InstanceRecord* instance = AttachedInstance(viewerInstance); instance != nullptr) {
        // The open device belongs to the full-screen panel that plays it; any other panel going
        // (one removed while a video plays) would orphan it.
        if (showOrVideo || PanelWindow(viewerInstance, PICTURE_PANEL) == panel) instance->mciDeviceId = 0;
        instance->showPaused = 0;
        instance->fullScreenShowMode = 0;
        // A show that a click could not stop is over with its panel: left set, the flag would
        // hide the pointer over every later video and take its pause away.
        if (PanelWindow(viewerInstance, SHOW_PANEL) == panel) instance->fullScreenShowActive = 0;
        ClearPanelWindow(viewerInstance, record->templateId);
        // A full-screen picture taken away other than by its empty hot spot (removed, timed out,
        // closed by its sequence's macro) would leave its palette current for every later drawing.
        if (record->tileId == TILE_FULL_SCREEN && DropPicturePalette(*instance))
            RealiseInViewerWindow(ViewerMainWindow(viewerInstance), viewerInstance);
    }
    if (record->ownerWindow != 0) ReleaseSecondary(record->ownerWindow);
    ReleasePanelResources(*record);
    // The create still holds its lock when the dialog is destroyed during its own
    // initialisation; it frees the record then.
    if (GlobalUnlock(block) == 0) GlobalFree(block);
    RemoveProp(panel, DIALOG_PROP);
    return FALSE;
}

}  // namespace

void PostForcedClick(HWND panel) { PostMessage(panel, WM_LBUTTONDOWN, FORCED_CLICK_WPARAM, FORCED_CLICK_LPARAM); }

BOOL PanelDlg(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: return InitialisePanel(panel, static_cast<HGLOBAL>(lParam));
        case WM_PAINT: return PaintPanel(panel);
        case WM_ERASEBKGND: return OnEraseBackground(panel, static_cast<HDC>(wParam));
        case WM_SHOWWINDOW: return OnShowWindow(panel, wParam != 0);
        case WM_SETCURSOR: return OnSetCursor(panel);
        case WM_DRAWITEM: return DrawPanelButton(panel, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        case WM_COMMAND: return OnCommand(panel, wParam, lParam);
        case WM_SYSCOMMAND: return OnSystemCommand(panel, wParam);
        case WM_LBUTTONDOWN: return ClickHotSpot(panel, ClientPoint(lParam));
        case WM_LBUTTONUP:
        case WM_RBUTTONUP: FocusParent(panel); return FALSE;
        case WM_RBUTTONDOWN: return OnRightButtonDown(panel, lParam);
        case WM_QUERYNEWPALETTE: return static_cast<BOOL>(RealisePanelPalette(panel));
        case WM_PALETTECHANGED:
            if (static_cast<HWND>(wParam) == panel) return FALSE;
            return static_cast<BOOL>(RealisePanelPalette(panel));
        case MM_MCINOTIFY: return OnMciNotify(panel, lParam);
        case WM_NCDESTROY: return OnNcDestroy(panel);
        default: return FALSE;
    }
}
