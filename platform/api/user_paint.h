// user_paint.h: painting as USER runs it: invalid areas, WM_PAINT when the queue is empty,
// BeginPaint/EndPaint (with WM_ERASEBKGND, whose default fills the class brush), and device
// contexts on windows. A window DC draws only on the window's visible parts: clipped by its
// parents, by the windows above it and, with WS_CLIPCHILDREN, by its children. Dialogs, like
// Windows' own, do not clip their children: invalidating one invalidates the children under it.
// Elsewhere: drawing itself (GDI, gdi_*.h).
#pragma once

#include "platform/api/win_types.h"

// System colours (GetSysColor; COLOR_x + 1 as a class background). The desktop is the classic
// teal RGB(0, 128, 128), one of the twenty static colours, so it is exact on a palette display.
constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_BACKGROUND = 1;
constexpr int COLOR_ACTIVECAPTION = 2;
constexpr int COLOR_INACTIVECAPTION = 3;
constexpr int COLOR_MENU = 4;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_MENUTEXT = 7;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_CAPTIONTEXT = 9;
constexpr int COLOR_ACTIVEBORDER = 10;
constexpr int COLOR_INACTIVEBORDER = 11;
constexpr int COLOR_APPWORKSPACE = 12;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_INACTIVECAPTIONTEXT = 19;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_MAX = 20;

// The colour as an RGB COLORREF; 0 (black) for an index out of range.
COLORREF GetSysColor(int index);

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;  // TRUE when WM_ERASEBKGND left the background to the window
    RECT rcPaint;  // client coordinates
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[16];
};

// Adds the rectangle (client coordinates; nullptr: the whole client area) to the window's
// invalid area; with erase, WM_ERASEBKGND comes before the next WM_PAINT. hwnd 0: every window.
void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
// The bounding rectangle of the invalid area (client coordinates); FALSE when it is empty.
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
// Sends WM_PAINT now to the window, and then to its descendants, where they are invalid.
void UpdateWindow(HWND hwnd);

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
void EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
// A DC on the client area; GetWindowDC on the whole window, frame included.
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
// 1 when released, 0 when the DC is not that window's.
int ReleaseDC(HWND hwnd, HDC hdc);
