// video_window.cpp: VIDEOCTRLPROC. A click anywhere on the video reaches the panel as its forced
// click (client point (10, 0), on its hot spot 0), so the video closes as the panel around it does.
#include "korivan/video/video_window.h"

#include "korivan/host/library_state.h"
#include "korivan/panels/cursor_cache.h"
#include "korivan/panels/panel_dialog.h"
#include "korivan/panels/panel_record.h"
#include "korivan/panels/panel_table.h"
#include "korivan/sound/show_pause.h"
#include "korivan/video/panel_video.h"
#include "platform/api/mmsystem_mci.h"
#include "platform/api/user.h"

namespace {

constexpr INT CURSOR_HAND = 401;
constexpr INT VIDEO_PANEL = 29;
constexpr INT SHOW_PANEL = 33;

// The hand over a paused show, no cursor over a show that runs by itself; false: the class cursor.
bool SetShowCursor(HWND window) {
    HWND panel = GetParent(window);
    PanelRecord* record = LockPanelRecord(panel);
    if (record == nullptr) return false;
    bool handled = false;
    HINSTANCE viewerInstance = record->viewerInstance;
    const InstanceRecord* instance = AttachedInstance(viewerInstance);
    if ((IsShowPaused(record) & 1) != 0) {
        if (CursorCached(CURSOR_HAND) != 0) {
            SetCursor(CachedCursor(CURSOR_HAND));
            handled = true;
        }
    } else if ((PanelExists(viewerInstance, SHOW_PANEL) != 0 || PanelExists(viewerInstance, VIDEO_PANEL) != 0) &&
               instance != nullptr && instance->fullScreenShowActive != 0 && record->showInteractive == 0) {
        SetCursor(0);
        handled = true;
    }
    UnlockPanelRecord(panel);
    return handled;
}

}  // namespace

LRESULT VIDEOCTRLPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DESTROY: ClosePanelVideo(window, 1); break;
        case WM_SETCURSOR:
            if (SetShowCursor(window)) return 1;
            break;
        case WM_LBUTTONDOWN: PostMessage(GetParent(window), WM_LBUTTONDOWN, FORCED_CLICK_WPARAM, FORCED_CLICK_LPARAM); break;
        case WM_RBUTTONDOWN: PostMessage(GetParent(window), WM_RBUTTONDOWN, FORCED_CLICK_WPARAM, FORCED_CLICK_LPARAM); break;
        case MM_MCINOTIFY: PostMessage(GetParent(window), MM_MCINOTIFY, wParam, lParam); break;
        default: break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}
