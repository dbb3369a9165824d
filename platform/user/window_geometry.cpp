// window_geometry.cpp: SetWindowPos's one path, ShowWindow's states, minimising and maximising.
#include "platform/user/window_geometry.h"

#include <algorithm>
#include <vector>

#include "platform/api/user.h"
#include "platform/core/system.h"
#include "platform/user/input_hooks.h"
#include "platform/user/painting.h"
#include "platform/user/user_state.h"
#include "platform/user/window_frame.h"
#include "platform/user/window_lifecycle.h"
#include "platform/user/window_manager.h"

namespace platform::user {

namespace {

// Where minimised windows rest: an icon's size, at the bottom left of the screen.
constexpr int ICON_MARGIN = 8;

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

WPARAM SizeKind(const Window& w) {
    if ((w.style & WS_MINIMIZE) != 0) return SIZE_MINIMIZED;
    if ((w.style & WS_MAXIMIZE) != 0) return SIZE_MAXIMIZED;
    return SIZE_RESTORED;
}

bool IsTopLevel(const Window& w) { return !w.IsChild(); }

// Applies a position the handlers have agreed to; answers the flags as they end up.
UINT Apply(Window& w, WINDOWPOS& pos) {
    WindowManager& wm = User().Windows();
    UINT flags = pos.flags;
    // Placed as asked (before the flags below say what did not change): the frame and the client
    // area follow the style again, so a style changed since takes effect even at the same place.
    const bool placed = (flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE);
    RECT target = w.rect;
    if ((flags & SWP_NOMOVE) == 0) {
        const int width = target.right - target.left, height = target.bottom - target.top;
        target = RECT{pos.x, pos.y, ToCoord(pos.x + width), ToCoord(pos.y + height)};
    }
    if ((flags & SWP_NOSIZE) == 0) {
        target.right = ToCoord(target.left + std::max<int>(pos.cx, 0));
        target.bottom = ToCoord(target.top + std::max<int>(pos.cy, 0));
    }
    if (target.left == w.rect.left && target.top == w.rect.top) flags |= SWP_NOMOVE;
    if (target.right - target.left == w.rect.right - w.rect.left && target.bottom - target.top == w.rect.bottom - w.rect.top) {
        flags |= SWP_NOSIZE;
    }
    pos.x = target.left;
    pos.y = target.top;
    pos.cx = static_cast<INT>(target.right - target.left);
    pos.cy = static_cast<INT>(target.bottom - target.top);

    const bool wasVisible = w.IsVisibleFlag();
    const RECT oldScreen = wm.ScreenRect(w.hwnd);
    const RECT oldClient = w.client;
    VisibleSnapshot before = TakeSnapshot();

    if ((flags & SWP_NOZORDER) == 0) wm.PlaceInZOrder(w, pos.hwndInsertAfter);
    w.rect = target;
    if (placed || (flags & SWP_FRAMECHANGED) != 0) w.client = ClientRectFor(w.rect, w.style, w.exStyle);
    // A client area that moved or changed size within an unchanged window is reported as moved or
    // sized, and its frame drawn again.
    if (oldClient.left != w.client.left || oldClient.top != w.client.top) flags &= ~SWP_NOMOVE;
    if (oldClient.right - oldClient.left != w.client.right - w.client.left ||
        oldClient.bottom - oldClient.top != w.client.bottom - w.client.top)
        flags &= ~SWP_NOSIZE;
    if (!SameRect(oldClient, w.client)) w.ncDirty = true;
    if ((flags & SWP_SHOWWINDOW) != 0) w.style |= WS_VISIBLE;
    if ((flags & SWP_HIDEWINDOW) != 0) w.style &= ~WS_VISIBLE;

    std::vector<HWND> contentMoved;
    if (!SameRect(oldClient, w.client) || (flags & SWP_NOMOVE) == 0) contentMoved = wm.Subtree(w.hwnd);
    if ((flags & SWP_FRAMECHANGED) != 0) w.ncDirty = true;
    if ((flags & SWP_NOREDRAW) == 0) Repaint(before, contentMoved);

    if (IsTopLevel(w)) {
        if (!SameRect(oldScreen, wm.ScreenRect(w.hwnd))) LogWindowEvent(w, "move");
        if (!wasVisible && w.IsVisibleFlag()) LogWindowEvent(w, "show");
        if (wasVisible && !w.IsVisibleFlag()) LogWindowEvent(w, "hide");
    }
    return flags;
}

void HideOwnedPopups(HWND owner) {
    for (HWND h : User().Windows().DirectlyOwned(owner)) {
        Window* w = User().Windows().Find(h);
        if (w == nullptr || !w->IsVisibleFlag()) continue;
        SendMessage(h, WM_SHOWWINDOW, FALSE, SW_PARENTCLOSING);
        if ((w = User().Windows().Find(h)) == nullptr) continue;
        w->hiddenByOwner = true;
        PositionWindow(h, 0, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void ShowOwnedPopups(HWND owner) {
    for (HWND h : User().Windows().DirectlyOwned(owner)) {
        Window* w = User().Windows().Find(h);
        if (w == nullptr || !w->hiddenByOwner) continue;
        w->hiddenByOwner = false;
        SendMessage(h, WM_SHOWWINDOW, TRUE, SW_PARENTOPENING);
        PositionWindow(h, 0, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void Minimise(HWND hwnd, bool show) {
    Window* w = User().Windows().Find(hwnd);
    if (w == nullptr) return;
    if ((w->style & (WS_MINIMIZE | WS_MAXIMIZE)) == 0) w->normalRect = w->rect;
    HideOwnedPopups(hwnd);
    if ((w = User().Windows().Find(hwnd)) == nullptr) return;
    w->style = (w->style & ~WS_MAXIMIZE) | WS_MINIMIZE;
    const int icon = SystemMetric(SM_CXICON);
    const int y = Sys().Config().screenHeight - icon - ICON_MARGIN;
    PositionWindow(hwnd, 0, ICON_MARGIN, y, icon, icon,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | (show ? SWP_SHOWWINDOW : 0));
}

void Maximise(HWND hwnd) {
    Window* w = User().Windows().Find(hwnd);
    if (w == nullptr) return;
    const bool wasMinimised = (w->style & WS_MINIMIZE) != 0;
    if ((w->style & (WS_MINIMIZE | WS_MAXIMIZE)) == 0) w->normalRect = w->rect;
    w->style = (w->style & ~WS_MINIMIZE) | WS_MAXIMIZE;
    // The frame goes just off the screen, so the caption's top line and the client fill it.
    FrameInsets f = FrameOf(w->style, w->exStyle);
    const MachineConfig& config = Sys().Config();
    PositionWindow(hwnd, 0, -f.left, -(f.top - f.caption), config.screenWidth + f.left + f.right,
                   config.screenHeight + f.top - f.caption + f.bottom, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    if (wasMinimised) ShowOwnedPopups(hwnd);
}

void Restore(HWND hwnd) {
    Window* w = User().Windows().Find(hwnd);
    if (w == nullptr) return;
    const bool wasMinimised = (w->style & WS_MINIMIZE) != 0;
    w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    const RECT r = w->normalRect;
    PositionWindow(hwnd, 0, r.left, r.top, r.right - r.left, r.bottom - r.top,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    if (wasMinimised) ShowOwnedPopups(hwnd);
}

bool ShowPlain(HWND hwnd, bool show) {
    Window* w = User().Windows().Find(hwnd);
    if (w == nullptr) return false;
    if (w->IsVisibleFlag() == show) return true;
    SendMessage(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    if (!IsWindow(hwnd)) return false;
    PositionWindow(hwnd, 0, 0, 0, 0, 0,
                   (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

}  // namespace

bool PositionWindow(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    WindowManager& wm = User().Windows();
    Window* w = wm.Find(hwnd);
    if (w == nullptr || hwnd == wm.Desktop()) return false;
    WINDOWPOS pos{hwnd, insertAfter, ToCoord(x), ToCoord(y), ToCoord(width), ToCoord(height), flags};
    if ((flags & SWP_NOMOVE) != 0) {
        pos.x = w->rect.left;
        pos.y = w->rect.top;
    }
    if ((flags & SWP_NOSIZE) != 0) {
        pos.cx = static_cast<INT>(w->rect.right - w->rect.left);
        pos.cy = static_cast<INT>(w->rect.bottom - w->rect.top);
    }
    SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if ((w = wm.Find(hwnd)) == nullptr) return false;
    pos.hwnd = hwnd;
    pos.flags = Apply(*w, pos);
    const bool activate = (pos.flags & (SWP_NOACTIVATE | SWP_NOZORDER)) == 0 && IsTopLevel(*w) && w->IsVisibleFlag();
    if (activate) SetActiveWindow(hwnd);
    if (!IsWindow(hwnd)) return true;
    SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    return true;
}

bool ShowWindowAs(HWND hwnd, int command) {
    Window* w = User().Windows().Find(hwnd);
    if (w == nullptr) return false;
    const bool wasVisible = w->IsVisibleFlag();
    const bool topLevel = IsTopLevel(*w);
    const bool minimised = (w->style & WS_MINIMIZE) != 0;
    const bool maximised = (w->style & WS_MAXIMIZE) != 0;
    bool activate = false;
    switch (command) {
        case SW_HIDE:
            ShowPlain(hwnd, false);
            if (topLevel && wasVisible) ActivateNextAfter(hwnd);
            return wasVisible;
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE:
            if (!minimised) Minimise(hwnd, true);
            if (topLevel) ActivateNextAfter(hwnd);
            return wasVisible;
        case SW_SHOWMINIMIZED:
            if (!minimised) Minimise(hwnd, true);
            activate = true;
            break;
        case SW_SHOWMAXIMIZED:
            if (!maximised) Maximise(hwnd);
            activate = true;
            break;
        case SW_SHOWNORMAL:
        case SW_RESTORE:
            if (minimised || maximised) {
                Restore(hwnd);
            } else {
                ShowPlain(hwnd, true);
            }
            activate = true;
            break;
        case SW_SHOWNOACTIVATE:
        case SW_SHOWNA:
            ShowPlain(hwnd, true);
            break;
        case SW_SHOW:
        default:
            ShowPlain(hwnd, true);
            activate = true;
            break;
    }
    if (activate && topLevel && IsWindow(hwnd)) SetActiveWindow(hwnd);
    return wasVisible;
}

void HideForDestroy(HWND hwnd) {
    Window* w = User().Windows().Find(hwnd);
    if (w == nullptr || !w->IsVisibleFlag()) return;
    VisibleSnapshot before = TakeSnapshot();
    w->style &= ~WS_VISIBLE;
    Repaint(before, {});
    if (IsTopLevel(*w)) ActivateNextAfter(hwnd);
}

void SendSizeAndMove(HWND hwnd) {
    const Window* w = User().Windows().Find(hwnd);
    if (w == nullptr) return;
    const RECT c = w->client;
    SendMessage(hwnd, WM_SIZE, SizeKind(*w),
                MAKELPARAM(static_cast<WORD>(c.right - c.left), static_cast<WORD>(c.bottom - c.top)));
    if ((w = User().Windows().Find(hwnd)) == nullptr) return;
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(w->client.left), static_cast<WORD>(w->client.top)));
}

}  // namespace platform::user
