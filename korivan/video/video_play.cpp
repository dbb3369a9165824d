// video_play.cpp: panel 29 made from its template over the top-level window that holds the
// calling window, with one reference on the hand cursor that the panel gives back as it goes.
#include "korivan/video/video_play.h"

#include "korivan/host/calling_window.h"
#include "korivan/host/library_state.h"
#include "korivan/host/secondary_windows.h"
#include "korivan/host/system_commands.h"
#include "korivan/host/viewer_link.h"
#include "korivan/panels/binding_text.h"
#include "korivan/panels/cursor_cache.h"
#include "korivan/panels/hot_spots.h"
#include "korivan/panels/panel_lifecycle.h"
#include "korivan/panels/panel_table.h"
#include "korivan/video/video_availability.h"
#include "platform/api/user.h"
#include "platform/base/bounded_copy.h"

namespace {

constexpr INT CURSOR_HAND = 401;

}  // namespace

WORD KRVPLAYVIDEO(DWORD window, LPCSTR videoFile) {
    // Without a window no device is probed and no box can have an owner: nothing would be shown.
    HWND given = CallingWindow(window, "KRVPLAYVIDEO");
    if (IsWindow(given) == 0) return 0;
    auto [viewerInstance, main, top] = TakeCallingWindows(given);
    if (ProbeVideoDevices() == 0) return static_cast<WORD>(ShowVideoRefusal(top, STR_VIDEO_NOT_INSTALLED));
    if (ProbeDisplayColours(top) == 0) return static_cast<WORD>(ShowVideoRefusal(top, STR_NO_256_COLOURS));
    RECT outer{};
    GetWindowRect(top, &outer);
    if (PanelExists(viewerInstance, VIDEO_PLAY_PANEL)) return 1;
    // A name cut to its field would name another file: an overlong one makes no panel.
    if (!FitsTextField(videoFile)) return 0;
    DLGPROC dialogProc = PanelDialogProc();
    if (dialogProc == nullptr) return 0;
    HGLOBAL block = 0;
    PanelRecord* record = NewPanelRecord(VIDEO_PLAY_PANEL, static_cast<INT>(outer.left), static_cast<INT>(outer.top),
                                         viewerInstance, top != main ? top : 0, block);
    if (record == nullptr) return 0;
    platform::base::CopyBounded(record->videoFile, sizeof record->videoFile, BindingText(videoFile));
    HWND panel = OpenPanelDialog(viewerInstance, VIDEO_PLAY_PANEL, top, dialogProc, block);
    if (panel == 0) return 0;
    AcquireCursor(CURSOR_HAND);
    MakeTopmost(panel);
    KRVSETHOTSPOTCMD(window, VIDEO_PLAY_PANEL, 0, "", 1, 0);
    return KRVSHOWPANEL(window, VIDEO_PLAY_PANEL, 0, "");
}

WORD PV(DWORD window, LPCSTR videoFile) { return KRVPLAYVIDEO(window, videoFile); }
