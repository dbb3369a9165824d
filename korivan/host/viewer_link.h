// viewer_link.h: how the library reaches the Viewer that hosts it: from an instance handle to
// Viewer's main window, and macro texts handed to Viewer to run (null window name, flags 0).
// Elsewhere: the three calls themselves (platform/api/viewer_api.h).
#pragma once

#include "platform/api/win_types.h"

// HWNDFROMVWR(VWRFROMHINST(instance)); 0 when no Viewer owns the instance.
HWND ViewerMainWindow(HINSTANCE viewerInstance);
// Runs the macro in the instance's Viewer and answers VWRCOMMAND's result; 0 when there is no
// Viewer or no text.
LONG RunViewerMacro(HINSTANCE viewerInstance, LPCSTR macro);
// The top-level window that holds `window`: itself when it is `mainWindow`, else the last window
// met climbing GetParent.
HWND TopLevelWindow(HWND window, HWND mainWindow);
