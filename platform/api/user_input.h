// user_input.h: the mouse, the cursor, the keyboard focus and the active window, as USER offers
// them. Mouse messages go to the topmost visible, enabled window under the cursor (or to the
// window holding the capture) with client coordinates in lParam (x in the low word, y in the
// high word, both signed 16-bit); WM_SETCURSOR comes first, and a press activates the window's
// top-level window. Elsewhere: injecting input (platform/user/input_injection.h), cursor
// resources (user_cursors.h).
#pragma once

#include "platform/api/win_types.h"

// WM_NCHITTEST answers.
constexpr int HTERROR = -2;
constexpr int HTTRANSPARENT = -1;
constexpr int HTNOWHERE = 0;
constexpr int HTCLIENT = 1;
constexpr int HTCAPTION = 2;
constexpr int HTSYSMENU = 3;
constexpr int HTGROWBOX = 4;
constexpr int HTMENU = 5;
constexpr int HTHSCROLL = 6;
constexpr int HTVSCROLL = 7;
constexpr int HTMINBUTTON = 8;
constexpr int HTMAXBUTTON = 9;
constexpr int HTLEFT = 10;
constexpr int HTRIGHT = 11;
constexpr int HTTOP = 12;
constexpr int HTTOPLEFT = 13;
constexpr int HTTOPRIGHT = 14;
constexpr int HTBOTTOM = 15;
constexpr int HTBOTTOMLEFT = 16;
constexpr int HTBOTTOMRIGHT = 17;
constexpr int HTBORDER = 18;
constexpr int HTREDUCE = HTMINBUTTON;
constexpr int HTZOOM = HTMAXBUTTON;

// Mouse message wParam bits.
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;

// Virtual keys ('0'..'9' and 'A'..'Z' are their characters).
constexpr WPARAM VK_LBUTTON = 0x01;
constexpr WPARAM VK_RBUTTON = 0x02;
constexpr WPARAM VK_MBUTTON = 0x04;
constexpr WPARAM VK_BACK = 0x08;
constexpr WPARAM VK_TAB = 0x09;
constexpr WPARAM VK_RETURN = 0x0D;
constexpr WPARAM VK_SHIFT = 0x10;
constexpr WPARAM VK_CONTROL = 0x11;
constexpr WPARAM VK_MENU = 0x12;
constexpr WPARAM VK_ESCAPE = 0x1B;
constexpr WPARAM VK_SPACE = 0x20;
constexpr WPARAM VK_PRIOR = 0x21;
constexpr WPARAM VK_NEXT = 0x22;
constexpr WPARAM VK_END = 0x23;
constexpr WPARAM VK_HOME = 0x24;
constexpr WPARAM VK_LEFT = 0x25;
constexpr WPARAM VK_UP = 0x26;
constexpr WPARAM VK_RIGHT = 0x27;
constexpr WPARAM VK_DOWN = 0x28;
constexpr WPARAM VK_INSERT = 0x2D;
constexpr WPARAM VK_DELETE = 0x2E;
constexpr WPARAM VK_F1 = 0x70;
constexpr WPARAM VK_F4 = 0x73;
constexpr WPARAM VK_F12 = 0x7B;

// Mouse messages go to this window, in its client coordinates, until released. Answers the
// previous capture window (0 when `hwnd` is no window: the capture stays as it was).
HWND SetCapture(HWND hwnd);
void ReleaseCapture();
HWND GetCapture();

// Answers the previous cursor; 0 hides the cursor. A handle that is no cursor is refused: the
// shape stays and the answer is 0.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
void GetCursorPos(POINT* point);
// Moves the cursor (kept on the screen); the window under it then gets a WM_MOUSEMOVE.
void SetCursorPos(int x, int y);

// WM_KILLFOCUS to the window losing the focus (wParam = the new one), WM_SETFOCUS to the window
// gaining it (wParam = the old one); a window of an inactive top-level window activates that
// first. hwnd 0 takes the focus away. Answers the previous focus window.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
// Activates the top-level window: WM_NCACTIVATE and WM_ACTIVATE (WA_INACTIVE) to the window
// losing activation, with the new one in lParam's low word; it comes to the top of its band;
// WM_QUERYNEWPALETTE, WM_NCACTIVATE and WM_ACTIVATE to the new one, with the old one in lParam's
// low word. Answers the previously active window.
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
// Whether the key (or mouse button) is down: the high bit of the answer, as of the input already
// taken as messages; a modifier is down between its own key-down and key-up messages.
INT GetKeyState(int virtualKey);
