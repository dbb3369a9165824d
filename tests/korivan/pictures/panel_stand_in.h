// panel_stand_in.h: what the picture readers' tests, benchmark and fuzzers draw into in place of
// a panel: a visible 640 x 480 pop-up, and the record the panel dialog hangs on its window
// ("DialogProp"), naming the panel's Viewer instance, which the readers look up.
// Free of GoogleTest, so the benchmark and the fuzzers can include it too.
#pragma once

#include "korivan/panels/panel_record.h"
#include "platform/api/kernel_memory.h"
#include "platform/api/user.h"

namespace picture_panel {

constexpr int PANEL_WIDTH = 640;
constexpr int PANEL_HEIGHT = 480;

// Registers a plain class of that name and makes the pop-up at the screen's top left.
inline HWND CreatePanelWindow(LPCSTR className) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = className;
    RegisterClass(&wc);
    return CreateWindow(className, "", WS_POPUP | WS_VISIBLE, 0, 0, PANEL_WIDTH, PANEL_HEIGHT, 0, 0, 0, nullptr);
}

inline void HangPanelRecord(HWND window, HINSTANCE viewerInstance) {
    HGLOBAL record = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(PanelRecord));
    static_cast<PanelRecord*>(GlobalLock(record))->viewerInstance = viewerInstance;
    GlobalUnlock(record);
    SetProp(window, DIALOG_PROP, record);
}

// Takes the record off the window and frees it; nothing when it has none.
inline void FreePanelRecord(HWND window) {
    if (HGLOBAL record = RemoveProp(window, DIALOG_PROP); record != 0) GlobalFree(record);
}

}  // namespace picture_panel
