// hot_spot_mouse.cpp: what the mouse does over a panel's hot spots: the cursor they show, and
// the click that carries out their binding. A click copies what it needs and unlocks the record
// before acting, since the action may destroy the panel.
#include "korivan/panels/hot_spots.h"

#include "korivan/host/library_palette.h"
#include "korivan/host/picture_palette.h"
#include "korivan/host/library_state.h"
#include "korivan/host/main_window.h"
#include "korivan/host/viewer_link.h"
#include "korivan/panels/bound_command.h"
#include "korivan/panels/cursor_cache.h"
#include "korivan/panels/panel_actions.h"
#include "korivan/panels/panel_lifecycle.h"
#include "korivan/panels/panel_record.h"
#include "korivan/panels/panel_table.h"
#include "korivan/sound/show_pause.h"
#include "platform/api/gdi.h"
#include "platform/api/user.h"

namespace {

constexpr INT CURSOR_HAND = 401;
constexpr INT VIDEO_PANEL = 29;
constexpr INT SHOW_PANEL = 33;

bool IsEmpty(const HotSpotRecord& hotSpot) { return hotSpot.command[0] == '\0' && hotSpot.hasSound == 0; }

// A show that runs by itself (not interactive) hides the cursor over its empty hot spot.
bool IsHidingShowCursor(const PanelRecord& record) {
    const InstanceRecord* instance = AttachedInstance(record.viewerInstance);
    if (instance == nullptr || instance->fullScreenShowActive == 0 || record.showInteractive != 0) return false;
    return PanelExists(record.viewerInstance, SHOW_PANEL) != 0 || PanelExists(record.viewerInstance, VIDEO_PANEL) != 0;
}

BOOL CursorOver(const PanelRecord& record, const HotSpotRecord& hotSpot) {
    if (!IsEmpty(hotSpot)) {
        INT id = CURSOR_FIRST_ID + hotSpot.cursorIndex;
        if (hotSpot.cursorIndex < 0 || hotSpot.cursorIndex > 2 || CursorCached(id) == 0) return FALSE;
        SetCursor(CachedCursor(id));
        return TRUE;
    }
    if ((IsShowPaused(&record) & 1) != 0) {
        if (CursorCached(CURSOR_HAND) != 0) SetCursor(CachedCursor(CURSOR_HAND));
        return TRUE;
    }
    if (IsHidingShowCursor(record)) {
        SetCursor(0);
        return TRUE;
    }
    return FALSE;
}

// What a click needs, copied out of the record.
struct Click {
    BoundCommand bound;
    bool empty;
    INT panel;
    INT tileId;
    HINSTANCE viewerInstance;
    HWND ownerWindow;
};

Click CopyClick(const PanelRecord& record, const HotSpotRecord& hotSpot) {
    Click click{};
    click.bound = CopyBoundCommand(hotSpot);
    click.empty = IsEmpty(hotSpot);
    click.panel = static_cast<INT>(record.templateId - FIRST_TEMPLATE_ID);
    click.tileId = record.tileId;
    click.viewerInstance = record.viewerInstance;
    click.ownerWindow = record.ownerWindow;
    return click;
}

// The first click that runs something turns Viewer's main window into the title's framed
// window: a caption, no sizing border or maximise box, centred, with the hourglass until the
// next panel shows.
void FrameMainWindowOnce(HWND mainWindow, InstanceRecord& instance) {
    if (instance.mainCaptionShown != 0) return;
    DWORD style = static_cast<DWORD>(GetWindowLong(mainWindow, GWL_STYLE));
    style = (style | WS_CAPTION) & ~(WS_THICKFRAME | WS_MAXIMIZEBOX);
    SetWindowLong(mainWindow, GWL_STYLE, static_cast<LONG_PTR>(style));
    instance.mainCaptionShown = 1;
    SetClassWord(mainWindow, GCW_HCURSOR, LoadCursor(0, IDC_WAIT));
    instance.waitCursorSet = 1;
    CentreMainWindow(mainWindow);
}

void RunBoundClick(const Click& click, HWND mainWindow) {
    CarryOutPanelAction(mainWindow, click.panel, click.bound.action, 0);
    MainWindowCommand(mainWindow, MAIN_ALLOW_MOVES);
    if (InstanceRecord* instance = AttachedInstance(click.viewerInstance); instance != nullptr)
        FrameMainWindowOnce(mainWindow, *instance);
    RunBoundCommand(click.viewerInstance, click.bound);
}

// A full-screen picture with its own palette leaves black behind, and the library palette
// realised, rather than its colours in the wrong palette while the panel goes.
void BlackOutPicture(HWND panel, InstanceRecord& instance) {
    RECT client{};
    GetClientRect(panel, &client);
    HDC dc = GetDC(panel);
    PatBlt(dc, 0, 0, client.right - client.left, client.bottom - client.top, BLACKNESS);
    DropPicturePalette(instance);
    RestorePalette(SelectCurrentPalette(dc, instance.viewerInstance));
    ReleaseDC(panel, dc);
}

void RunEmptyClick(HWND panel, const Click& click, HWND mainWindow) {
    switch (click.bound.action) {
        case ACTION_NONE: SetFocus(click.ownerWindow != 0 ? click.ownerWindow : mainWindow); break;
        case ACTION_REMOVE_THIS: {
            SetFocus(panel);
            InstanceRecord* instance = AttachedInstance(click.viewerInstance);
            if (instance != nullptr && instance->picturePalette != 0 && instance->picturePalette != NO_PALETTE_TO_REALISE &&
                click.tileId == TILE_FULL_SCREEN && Library().paletteInUse != 0)
                BlackOutPicture(panel, *instance);
            KRVREMOVEPANEL(mainWindow, click.panel);
            break;
        }
        default: CarryOutPanelAction(mainWindow, click.panel, click.bound.action, 0); break;
    }
}

}  // namespace

BOOL SetHotSpotCursor(HWND panel, POINT point) {
    INT hit = HitTestHotSpots(panel, point);
    if (hit < 0) return FALSE;
    PanelRecord* record = LockPanelRecord(panel);
    if (record == nullptr) return FALSE;
    BOOL set = CursorOver(*record, record->hotSpots[hit]);
    UnlockPanelRecord(panel);
    return set;
}

BOOL ClickHotSpot(HWND panel, POINT point) {
    INT hit = HitTestHotSpots(panel, point);
    if (hit < 0) return FALSE;
    PanelRecord* record = LockPanelRecord(panel);
    if (record == nullptr) return FALSE;
    Click click = CopyClick(*record, record->hotSpots[hit]);
    UnlockPanelRecord(panel);
    HWND mainWindow = ViewerMainWindow(click.viewerInstance);
    if (click.empty)
        RunEmptyClick(panel, click, mainWindow);
    else
        RunBoundClick(click, mainWindow);
    return TRUE;
}
