// main_window.h: Viewer's main window taken over by the library: restyled to a fixed 640 x 480
// client area, centred, subclassed with SuperViewerProc, and showing the opening picture for four
// seconds; restored when the instance detaches.
#pragma once

#include "platform/api/win_types.h"

constexpr WORD MAIN_SUBCLASS = 1;      // restyle, centre, subclass, opening picture
constexpr WORD MAIN_RESTORE = 2;       // put back the window procedure saved by MAIN_SUBCLASS
constexpr WORD MAIN_ALLOW_MOVES = 3;   // mainMoveAllowed = 1
constexpr WORD OPENING_PICTURE = 331;

// 1 for any command when the window's instance is attached, else 0.
WORD MainWindowCommand(HWND window, WORD command);
void CentreMainWindow(HWND window);
// Blackens the client area, draws picture 331 centred in it and holds the thread for four
// seconds of the clock; the area is black again when the picture cannot be drawn.
void ShowOpeningPicture(HWND window);

LRESULT SuperViewerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Viewer's private message: its meaning belongs to Viewer; both subclass procedures answer it 0
// and do not pass it on.
constexpr UINT VIEWER_PRIVATE_MESSAGE = 0x706D;

// WM_NCACTIVATE with wParam 0 in a subclassed Viewer window: whether the window being activated
// (the low word of lParam) is one of this window's own panels or their children, so that the
// caption stays active.
bool IsOwnPanelActivating(HWND window, LPARAM lParam);

// Palette realisation in a subclassed Viewer window: the entries changed, 0 when nothing was
// realised; when some changed, the window and every panel are invalidated.
LRESULT RealiseInViewerWindow(HWND window, HINSTANCE viewerInstance);
