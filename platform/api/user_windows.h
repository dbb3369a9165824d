// user_windows.h: window classes and windows as USER offers them: registering and querying
// classes, creating and destroying windows, their words and longs, window procedures, text and
// the enabled state. The system classes are "Button", "Static", the dialog class "#32770" and the
// desktop's "#32769"; class names are matched without regard to case.
// One widening of the 16-bit API: GetWindowLong/SetWindowLong answer and take LONG_PTR (pointer
// wide) so that GWL_WNDPROC (and DWL_DLGPROC) carry a native procedure address; every other
// value keeps its 32 bits. Elsewhere: position and size (user_geometry.h), styles (user_styles.h).
#pragma once

#include "platform/api/user_styles.h"
#include "platform/api/win_types.h"

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
// EnumChildWindows' callback: FALSE stops the enumeration.
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);

// Class styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;
constexpr UINT CS_OWNDC = 0x0020;
constexpr UINT CS_CLASSDC = 0x0040;
constexpr UINT CS_PARENTDC = 0x0080;
constexpr UINT CS_NOCLOSE = 0x0200;
constexpr UINT CS_SAVEBITS = 0x0800;
constexpr UINT CS_BYTEALIGNCLIENT = 0x1000;
constexpr UINT CS_BYTEALIGNWINDOW = 0x2000;
constexpr UINT CS_GLOBALCLASS = 0x4000;

// GetClassWord / SetClassWord / GetClassLong offsets.
constexpr int GCW_HBRBACKGROUND = -10;
constexpr int GCW_HCURSOR = -12;
constexpr int GCW_HICON = -14;
constexpr int GCW_HMODULE = -16;
constexpr int GCW_CBWNDEXTRA = -18;
constexpr int GCW_CBCLSEXTRA = -20;
constexpr int GCW_STYLE = -26;

// GetWindowWord / GetWindowLong offsets (>= 0: the window's extra bytes).
constexpr int GWL_WNDPROC = -4;
constexpr int GWW_HINSTANCE = -6;
constexpr int GWW_HWNDPARENT = -8;
constexpr int GWW_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;

// GetWindow relations.
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;

// CreateWindow's x (and width) for "the system chooses".
constexpr int CW_USEDEFAULT = -32768;

struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;  // a brush, COLOR_x + 1 for a system colour (user_paint.h), or 0: no erasing
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

struct CREATESTRUCT {
    void* lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;  // the control id for a child window
    HWND hwndParent;
    INT cy;
    INT cx;
    INT y;
    INT x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};

// The class atom, or 0 when a class of that name already exists for the instance (or as a
// system class) or the description is incomplete.
ATOM RegisterClass(const WNDCLASS* wndClass);
// FALSE while windows of the class exist, and for system classes.
BOOL UnregisterClass(LPCSTR className, HINSTANCE instance);
// The class registered under that name by the instance (0: the system classes). The answer's
// lpszClassName is the name passed in; lpszMenuName points into the class record.
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* out);
// Copies the window's class name, as it was registered, cut to size - 1; answers its length.
int GetClassName(HWND hwnd, LPSTR buffer, int size);
WORD GetClassWord(HWND hwnd, int offset);
// Answers the previous value. Changing GCW_HCURSOR changes the cursor of every window of the class.
WORD SetClassWord(HWND hwnd, int offset, WORD value);

// Windows: x, y, width and height are in the parent's client coordinates for a child and in
// screen coordinates otherwise. A non-child window made with a parent is owned by that parent's
// top-level window. For a child, `menu` is its control id. 0 on failure (unknown class, a child
// without parent, WM_NCCREATE answering 0 or WM_CREATE answering -1).
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x,
                    int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                    void* param);
// Destroys the window, its owned pop-ups (first, whole) and its children: WM_DESTROY goes to the
// window and then to its children, parents before children; WM_NCDESTROY to the children first
// and the window last. Properties stay readable until WM_NCDESTROY has returned.
BOOL DestroyWindow(HWND hwnd);

BOOL IsWindow(HWND hwnd);
BOOL IsWindowVisible(HWND hwnd);  // the window and all its parents have WS_VISIBLE
BOOL IsWindowEnabled(HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);  // hwnd is a descendant of parent
// A child's parent; for an owned pop-up its owner, as Windows 3.1 answers; otherwise 0.
HWND GetParent(HWND hwnd);
HWND GetWindow(HWND hwnd, UINT relation);
HWND GetDesktopWindow();
// Enumerates the descendants of `parent` (children in z-order, each followed by its own
// descendants) until the callback answers FALSE. Windows destroyed meanwhile are skipped.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM data);

WORD GetWindowWord(HWND hwnd, int offset);
WORD SetWindowWord(HWND hwnd, int offset, WORD value);
// GWL_STYLE, GWL_EXSTYLE, GWL_WNDPROC, the dialog longs (DWL_*, user_dialogs.h) and extra bytes.
LONG_PTR GetWindowLong(HWND hwnd, int offset);
// Answers the previous value. A style change takes effect on the frame at the next SetWindowPos
// with SWP_FRAMECHANGED (or any move or size), as in Windows.
LONG_PTR SetWindowLong(HWND hwnd, int offset, LONG_PTR value);

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Answers whether the window was disabled before. Disabling the focus window takes the focus away.
BOOL EnableWindow(HWND hwnd, BOOL enable);
void SetWindowText(HWND hwnd, LPCSTR text);
int GetWindowText(HWND hwnd, LPSTR buffer, int size);
