// viewer_link.cpp: the Viewer calls, each a null check away from the host's API.
#include "korivan/host/viewer_link.h"

#include "platform/api/user_windows.h"
#include "platform/api/viewer_api.h"

HWND ViewerMainWindow(HINSTANCE viewerInstance) {
    VWR viewer = VWRFROMHINST(viewerInstance);
    return viewer != 0 ? HWNDFROMVWR(viewer) : 0;
}

LONG RunViewerMacro(HINSTANCE viewerInstance, LPCSTR macro) {
    VWR viewer = VWRFROMHINST(viewerInstance);
    if (viewer == 0 || macro == nullptr) return 0;
    return VWRCOMMAND(viewer, nullptr, macro, 0);
}

HWND TopLevelWindow(HWND window, HWND mainWindow) {
    if (window == mainWindow) return window;
    HWND top = window;
    for (HWND parent = GetParent(top); parent != 0; parent = GetParent(top)) top = parent;
    return top;
}
