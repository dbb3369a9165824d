// hit_test.cpp: which window the mouse reaches at a screen point, asking each candidate with
// WM_NCHITTEST, as the input code finds where a mouse message goes.
#include "platform/api/gdi_rect.h"
#include "platform/api/user_windows.h"
#include "platform/user/input.h"
#include "platform/user/user_state.h"
#include "platform/user/window_manager.h"

namespace platform::user {

namespace {

bool Contains(const RECT& r, POINT pt) { return PtInRect(&r, pt) != FALSE; }

LPARAM ScreenPointParam(POINT pt) {
    return MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y));
}

// Among the children of `parent` (topmost first), the one the point reaches; false when the
// point falls on none of them, or only on transparent or hidden ones.
bool HitChildren(HWND parent, POINT pt, HitResult& out);

// Asks one candidate; descends into its children over its client area.
bool HitWindow(HWND hwnd, POINT pt, HitResult& out) {
    LRESULT hit = SendMessage(hwnd, WM_NCHITTEST, 0, ScreenPointParam(pt));
    if (!IsWindow(hwnd)) return false;
    if (static_cast<int>(hit) == HTTRANSPARENT) return false;
    out = {hwnd, static_cast<int>(hit)};
    if (hit == HTCLIENT) {
        HitResult inner;
        if (HitChildren(hwnd, pt, inner)) out = inner;
    }
    return true;
}

bool HitChildren(HWND parent, POINT pt, HitResult& out) {
    WindowManager& windows = User().Windows();
    Window* w = windows.Find(parent);
    if (w == nullptr) return false;
    // A copy: the hit-test messages may change the tree.
    std::vector<HWND> children = w->children;
    for (HWND child : children) {
        Window* c = windows.Find(child);
        if (c == nullptr || !c->IsVisibleFlag() || c->destroying || !Contains(windows.ScreenRect(child), pt)) continue;
        if (c->IsDisabledFlag()) {
            // A disabled top-level window is passed over; a disabled child stops the search.
            if (c->IsChild()) return false;
            continue;
        }
        if (HitWindow(child, pt, out)) return true;
    }
    return false;
}

}  // namespace

HitResult HitTestScreen(POINT screen) {
    HWND desktop = User().Windows().Desktop();
    HitResult result;
    if (HitChildren(desktop, screen, result)) return result;
    return {desktop, HTCLIENT};
}

}  // namespace platform::user
