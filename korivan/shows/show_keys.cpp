// show_keys.cpp: the keyboard's way out of a show, and the guarded quick command.
#include "korivan/shows/show_keys.h"

#include "korivan/host/calling_window.h"
#include "korivan/host/library_state.h"
#include "korivan/panels/panel_dialog.h"
#include "korivan/panels/panel_table.h"
#include "platform/api/user.h"
#include "platform/api/viewer_api.h"

namespace {

constexpr INT FULL_SCREEN_PANELS[] = {29, 28, 33};  // video, picture, show: the order they close
constexpr INT SHOW_PANEL = 33;

}  // namespace

INT KRVKILLWITHKEYBOARD(DWORD window) {
    HINSTANCE viewerInstance = WindowInstance(CallingWindow(window, "KRVKILLWITHKEYBOARD"));
    const InstanceRecord* instance = AttachedInstance(viewerInstance);
    if (instance == nullptr) return -1;
    if (instance->fullScreenShowActive == 0) return 0;
    INT posted = 0;
    for (INT number : FULL_SCREEN_PANELS) {
        HWND panel = PanelWindow(viewerInstance, number);
        if (panel == 0) continue;
        BOOL sent = PostMessage(panel, WM_COMMAND, CMD_FORCECLOSE, static_cast<LPARAM>(number));
        if (number == SHOW_PANEL) posted = sent != 0 ? 1 : 0;
    }
    return posted;
}

INT KWK(DWORD window) { return KRVKILLWITHKEYBOARD(window); }

LONG KRVQUICKCOMMAND(DWORD window, LPCSTR macro, WORD guard) {
    HINSTANCE viewerInstance = WindowInstance(CallingWindow(window, "KRVQUICKCOMMAND"));
    VWR viewer = VWRFROMHINST(viewerInstance);
    if (viewerInstance != 0 && guard != 0) {
        for (INT number : FULL_SCREEN_PANELS) {
            if (PanelExists(viewerInstance, number) != 0) return 1;
        }
    }
    if (viewer == 0 || macro == nullptr) return 0;
    if (macro[0] == '\0') return 1;
    return VWRCOMMAND(viewer, nullptr, macro, 0);
}

LONG QC(DWORD window, LPCSTR macro, WORD guard) { return KRVQUICKCOMMAND(window, macro, guard); }
