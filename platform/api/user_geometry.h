// user_geometry.h: where windows are: moving, sizing, z-order (with a topmost band), showing and
// hiding, minimising and maximising, the window and client rectangles, coordinate conversion and
// the system metrics. Frames follow the styles: WS_THICKFRAME a sizing border of SM_CXFRAME,
// otherwise WS_DLGFRAME without WS_BORDER (or a modal dialog frame) SM_CXDLGFRAME, otherwise
// WS_BORDER SM_CXBORDER; a caption (WS_CAPTION) adds SM_CYCAPTION - SM_CYBORDER on top.
// Elsewhere: creating windows (user_windows.h), painting (user_paint.h).
#pragma once

#include "platform/api/win_types.h"

// SetWindowPos flags.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_DRAWFRAME = SWP_FRAMECHANGED;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
constexpr UINT SWP_NOCOPYBITS = 0x0100;
constexpr UINT SWP_NOOWNERZORDER = 0x0200;

// SetWindowPos's insert-after values besides a sibling window.
constexpr HWND HWND_TOP = 0;
constexpr HWND HWND_BOTTOM = 1;
constexpr HWND HWND_TOPMOST = 0xFFFF;     // (HWND)-1
constexpr HWND HWND_NOTOPMOST = 0xFFFE;   // (HWND)-2

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

// GetSystemMetrics indices.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXCURSOR = 13;
constexpr int SM_CYCURSOR = 14;
constexpr int SM_CYMENU = 15;
constexpr int SM_CXFULLSCREEN = 16;
constexpr int SM_CYFULLSCREEN = 17;
constexpr int SM_MOUSEPRESENT = 19;
constexpr int SM_CXMIN = 28;
constexpr int SM_CYMIN = 29;
constexpr int SM_CXSIZE = 30;
constexpr int SM_CYSIZE = 31;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
constexpr int SM_CXMINTRACK = 34;
constexpr int SM_CYMINTRACK = 35;

// Handed to WM_WINDOWPOSCHANGING (which may change it) and WM_WINDOWPOSCHANGED as lParam.
// x, y are in the parent's client coordinates (screen coordinates for top-level windows).
struct WINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    INT x;
    INT y;
    INT cx;
    INT cy;
    UINT flags;
};

// Sends WM_WINDOWPOSCHANGING (its handler may change the flags and values), applies what is
// left, then sends WM_WINDOWPOSCHANGED, whose default handling sends WM_MOVE and WM_SIZE.
// Without SWP_NOACTIVATE, a visible top-level window whose z-order is set is also activated.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL BringWindowToTop(HWND hwnd);
// Answers whether the window was visible before. SW_SHOW and SW_SHOWNORMAL activate a top-level
// window; WM_SHOWWINDOW is sent before the window appears or goes.
BOOL ShowWindow(HWND hwnd, int command);

void GetWindowRect(HWND hwnd, RECT* rect);  // screen coordinates
void GetClientRect(HWND hwnd, RECT* rect);  // (0, 0, width, height)
void ClientToScreen(HWND hwnd, POINT* point);
void ScreenToClient(HWND hwnd, POINT* point);
// Converts points from one window's client coordinates to another's (0: the screen).
void MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);
// Grows a client rectangle to the window rectangle that the style gives it.
void AdjustWindowRect(RECT* rect, DWORD style, BOOL menu);
void AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle);

int GetSystemMetrics(int index);
