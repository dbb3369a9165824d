// full_screen_picture.cpp: panel 28 made from its template over the top-level window that holds
// the calling window, raised into the topmost band, its hot spot 0 armed to remove it.
#include "korivan/shows/full_screen_picture.h"

#include "korivan/host/calling_window.h"
#include "korivan/host/library_state.h"
#include "korivan/host/secondary_windows.h"
#include "korivan/host/system_commands.h"
#include "korivan/host/viewer_link.h"
#include "korivan/panels/binding_text.h"
#include "korivan/panels/hot_spots.h"
#include "korivan/panels/panel_lifecycle.h"
#include "korivan/panels/panel_table.h"
#include "platform/api/user.h"
#include "platform/base/bounded_copy.h"

WORD KRVDISPLAYFULLSCREENBITMAP(HWND window, LPCSTR pictureFile, LPCSTR soundFile) {
    CallingWindow(window, "KRVDISPLAYFULLSCREENBITMAP");
    if (AttachedInstance(WindowInstance(window)) == nullptr) return 0;
    auto [viewerInstance, main, top] = TakeCallingWindows(window);
    RECT screen{};
    GetWindowRect(top, &screen);
    if (PanelExists(viewerInstance, PICTURE_PANEL)) return 1;
    // A name cut to its field would name another file: an overlong one makes no panel.
    if (!FitsTextField(pictureFile) || !FitsTextField(soundFile)) return 0;

    DLGPROC dialogProc = PanelDialogProc();
    if (dialogProc == nullptr) return 0;
    HGLOBAL block = 0;
    PanelRecord* record = NewPanelRecord(PICTURE_PANEL, static_cast<INT>(screen.left), static_cast<INT>(screen.top),
                                         viewerInstance, top != main ? top : 0, block);
    if (record == nullptr) return 0;
    platform::base::CopyBounded(record->soundFile, sizeof record->soundFile, BindingText(soundFile));
    platform::base::CopyBounded(record->pictureFile, sizeof record->pictureFile, BindingText(pictureFile));
    HWND panel = OpenPanelDialog(viewerInstance, PICTURE_PANEL, top, dialogProc, block);
    if (panel == 0) return 0;

    MakeTopmost(panel);
    KRVSETHOTSPOTCMD(window, PICTURE_PANEL, 0, "", 1, 0);
    return KRVSHOWPANEL(window, PICTURE_PANEL, 0, "");
}

WORD DFSB(HWND window, LPCSTR pictureFile, LPCSTR soundFile) {
    return KRVDISPLAYFULLSCREENBITMAP(window, pictureFile, soundFile);
}
