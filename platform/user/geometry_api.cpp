// geometry_api.cpp: the flat geometry calls: positions, showing, rectangles, coordinate
// conversion, frames for a style and the system metrics.
#include "platform/api/user.h"
#include "platform/user/user_state.h"
#include "platform/user/window_frame.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_manager.h"

using namespace platform;
using namespace platform::user;

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    return PositionWindow(hwnd, insertAfter, x, y, width, height, flags) ? TRUE : FALSE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    return SetWindowPos(hwnd, 0, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

BOOL ShowWindow(HWND hwnd, int command) { return ShowWindowAs(hwnd, command) ? TRUE : FALSE; }

void GetWindowRect(HWND hwnd, RECT* rect) {
    if (rect == nullptr) return;
    *rect = User().Windows().ScreenRect(hwnd == 0 ? GetDesktopWindow() : hwnd);
}

void GetClientRect(HWND hwnd, RECT* rect) {
    if (rect == nullptr) return;
    const Window* w = User().Windows().Find(hwnd == 0 ? GetDesktopWindow() : hwnd);
    *rect = RECT{0, 0, 0, 0};
    if (w == nullptr) return;
    rect->right = static_cast<INT>(w->client.right - w->client.left);
    rect->bottom = static_cast<INT>(w->client.bottom - w->client.top);
}

void ClientToScreen(HWND hwnd, POINT* point) {
    if (point == nullptr || User().Windows().Find(hwnd) == nullptr) return;
    const POINT o = User().Windows().ClientOrigin(hwnd);
    point->x = static_cast<INT>(point->x + o.x);
    point->y = static_cast<INT>(point->y + o.y);
}

void ScreenToClient(HWND hwnd, POINT* point) {
    if (point == nullptr || User().Windows().Find(hwnd) == nullptr) return;
    const POINT o = User().Windows().ClientOrigin(hwnd);
    point->x = static_cast<INT>(point->x - o.x);
    point->y = static_cast<INT>(point->y - o.y);
}

void MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
    if (points == nullptr) return;
    const WindowManager& wm = User().Windows();
    const POINT a = from == 0 ? POINT{0, 0} : wm.ClientOrigin(from);
    const POINT b = to == 0 ? POINT{0, 0} : wm.ClientOrigin(to);
    for (UINT i = 0; i < count; ++i) {
        points[i].x = static_cast<INT>(points[i].x + a.x - b.x);
        points[i].y = static_cast<INT>(points[i].y + a.y - b.y);
    }
}

void AdjustWindowRect(RECT* rect, DWORD style, BOOL menu) { AdjustWindowRectEx(rect, style, menu, 0); }

void AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle) {
    if (rect == nullptr) return;
    const FrameInsets f = FrameOf(style, exStyle);
    rect->left = static_cast<INT>(rect->left - f.left);
    rect->top = static_cast<INT>(rect->top - f.top - (menu ? SystemMetric(SM_CYMENU) : 0));
    rect->right = static_cast<INT>(rect->right + f.right);
    rect->bottom = static_cast<INT>(rect->bottom + f.bottom);
}

int GetSystemMetrics(int index) { return SystemMetric(index); }
