// geometry_api.cpp: the flat geometry calls: positions, showing, rectangles, coordinate
// conversion, frames for a style, window-from-point and the system metrics.
#include <vector>

#include "platform/api/user.h"
#include "platform/user/user_state.h"
#include "platform/user/window_frame.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_manager.h"

using namespace platform;
using namespace platform::user;

namespace {

bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The deepest visible, enabled child of `parent` under the screen point, looking through
// children that answer HTTRANSPARENT; `parent` itself when none is.
HWND DeepestChildAt(HWND parent, POINT screen) {
    const WindowManager& wm = User().Windows();
    for (int guard = 0; guard < 256; ++guard) {
        const Window* w = wm.Find(parent);
        if (w == nullptr || !Contains(wm.ScreenClient(parent), screen)) return parent;
        HWND found = 0;
        const std::vector<HWND> children = w->children;
        for (HWND child : children) {
            const Window* c = wm.Find(child);
            if (c == nullptr || !c->IsVisibleFlag() || c->IsDisabledFlag() || !Contains(wm.ScreenRect(child), screen)) continue;
            if (SendMessage(child, WM_NCHITTEST, 0, MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y))) ==
                HTTRANSPARENT) {
                continue;
            }
            found = child;
            break;
        }
        if (found == 0) return parent;
        parent = found;
    }
    return parent;
}

}  // namespace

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

HWND WindowFromPoint(POINT point) {
    const WindowManager& wm = User().Windows();
    for (HWND h : wm.DesktopWindow().children) {
        const Window* w = wm.Find(h);
        if (w == nullptr || !w->IsVisibleFlag() || w->IsDisabledFlag() || !Contains(wm.ScreenRect(h), point)) continue;
        return DeepestChildAt(h, point);
    }
    return wm.Desktop();
}

HWND ChildWindowFromPoint(HWND parent, POINT point) {
    const WindowManager& wm = User().Windows();
    const Window* w = wm.Find(parent);
    if (w == nullptr) return 0;
    POINT screen = point;
    ClientToScreen(parent, &screen);
    if (!Contains(wm.ScreenRect(parent), screen)) return 0;
    for (HWND child : w->children) {
        if (Contains(wm.ScreenRect(child), screen)) return child;
    }
    return parent;
}

int GetSystemMetrics(int index) { return SystemMetric(index); }
