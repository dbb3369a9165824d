// painting.cpp: invalid areas, paint dispatch, window DCs and repainting after geometry changes.
#include "platform/user/painting.h"

#include <algorithm>

#include "platform/api/user_messages.h"
#include "platform/core/system.h"
#include "platform/gdi/window_dc.h"
#include "platform/user/user_state.h"
#include "platform/user/window_manager.h"

namespace platform::user {

namespace {

Box ClientBox(const Window& w) {
    return Box{0, 0, w.client.right - w.client.left, w.client.bottom - w.client.top};
}

void AddUpdate(Window& w, const Box& box, bool erase) {
    if (box.IsEmpty()) return;
    if (w.hasUpdate) {
        Box u = ToBox(w.updateRect);
        u = Box{std::min(u.left, box.left), std::min(u.top, box.top), std::max(u.right, box.right),
                std::max(u.bottom, box.bottom)};
        w.updateRect = ToRect(u);
    } else {
        w.updateRect = ToRect(box);
        w.hasUpdate = true;
    }
    if (erase) w.eraseNeeded = true;
}

// Adds the screen region's bounding box, in client coordinates, to the window's invalid area.
void InvalidateScreen(Window& w, const Region& screen, bool erase) {
    if (screen.empty()) return;
    POINT origin = User().Windows().ClientOrigin(w.hwnd);
    AddUpdate(w, Bounds(screen).Offset(-origin.x, -origin.y), erase);
}

gdi::WindowDrawArea AreaFor(const OpenDC& dc) {
    const WindowManager& wm = User().Windows();
    gdi::WindowDrawArea area;
    area.hwnd = dc.hwnd;
    Region visible;
    if (dc.hwnd == wm.Desktop() && dc.wholeWindow) {
        // GetDC(0): the whole screen, windows or not.
        const MachineConfig& config = Sys().Config();
        visible.push_back(Box{0, 0, config.screenWidth, config.screenHeight});
        area.origin = POINT{0, 0};
    } else if (dc.wholeWindow) {
        RECT r = wm.ScreenRect(dc.hwnd);
        area.origin = POINT{r.left, r.top};
        visible = VisibleRegion(dc.hwnd, Area::Window);
    } else {
        area.origin = wm.ClientOrigin(dc.hwnd);
        visible = VisibleRegion(dc.hwnd, Area::Client);
        if (dc.forPaint) visible = Intersect(visible, dc.paintBox.Offset(area.origin.x, area.origin.y));
    }
    for (const Box& b : visible) area.visible.push_back(ToRect(b));
    return area;
}

HDC Open(OpenDC dc) {
    dc.hdc = gdi::OpenWindowDC(AreaFor(dc));
    if (dc.hdc != 0) User().Paint().open.push_back(dc);
    return dc.hdc;
}

bool Close(HDC hdc) {
    auto& open = User().Paint().open;
    auto it = std::find_if(open.begin(), open.end(), [&](const OpenDC& d) { return d.hdc == hdc; });
    if (it == open.end()) return false;
    open.erase(it);
    gdi::CloseWindowDC(hdc);
    return true;
}

// Empties the window's invalid area, as painting it does.
void Validate(Window& w) {
    w.hasUpdate = false;
    w.eraseNeeded = false;
    w.updateRect = RECT{0, 0, 0, 0};
}

}  // namespace

void InvalidateClient(HWND hwnd, const RECT* clientRect, bool erase) {
    Window* w = User().Windows().Find(hwnd);
    if (w == nullptr || !IsShownOnScreen(hwnd)) return;
    Box box = ClientBox(*w);
    if (clientRect != nullptr) box = gdi::Intersect(box, ToBox(*clientRect));
    if (box.IsEmpty()) return;
    AddUpdate(*w, box, erase);
    if ((w->style & WS_CLIPCHILDREN) != 0) return;
    // The area in this window's client coordinates is also its children's parent coordinates.
    const std::vector<HWND> children = w->children;
    for (HWND child : children) {
        const Window* c = User().Windows().Find(child);
        if (c == nullptr || !c->IsVisibleFlag()) continue;
        Box under = gdi::Intersect(box, ToBox(c->rect));
        if (under.IsEmpty()) continue;
        RECT inChild = ToRect(under.Offset(-c->client.left, -c->client.top));
        InvalidateClient(child, &inChild, erase);
    }
}

void InvalidateEverything(bool erase) {
    WindowManager& wm = User().Windows();
    for (HWND h : wm.Subtree(wm.Desktop())) {
        Window* w = wm.Find(h);
        if (w == nullptr || !IsShownOnScreen(h)) continue;
        AddUpdate(*w, ClientBox(*w), erase);
        w->ncDirty = true;
    }
    SendPendingNcPaint();
}

HWND NextWindowToPaint(HWND filter) {
    WindowManager& wm = User().Windows();
    for (HWND h : wm.Subtree(filter != 0 ? filter : wm.Desktop())) {
        const Window* w = wm.Find(h);
        if (w != nullptr && w->hasUpdate && !w->destroying && IsShownOnScreen(h)) return h;
    }
    return 0;
}

LRESULT DispatchPaint(HWND hwnd) {
    Window* w = User().Windows().Find(hwnd);
    if (w == nullptr) return 0;
    unsigned serial = w->paintSerial;
    LRESULT result = SendMessage(hwnd, WM_PAINT, 0, 0);
    w = User().Windows().Find(hwnd);
    if (w != nullptr && w->paintSerial == serial) Validate(*w);
    return result;
}

void UpdateNow(HWND hwnd) {
    WindowManager& wm = User().Windows();
    for (HWND h : wm.Subtree(hwnd)) {
        const Window* w = wm.Find(h);
        if (w != nullptr && w->hasUpdate && !w->destroying && IsShownOnScreen(h)) SendMessage(h, WM_PAINT, 0, 0);
    }
}

HDC BeginPaintFor(HWND hwnd, PAINTSTRUCT* paint) {
    Window* w = User().Windows().Find(hwnd);
    if (w == nullptr || paint == nullptr) return 0;
    ++w->paintSerial;
    if (w->ncDirty) {
        w->ncDirty = false;
        SendMessage(hwnd, WM_NCPAINT, 0, 0);
        w = User().Windows().Find(hwnd);
        if (w == nullptr) return 0;
    }
    Box update = w->hasUpdate ? gdi::Intersect(ToBox(w->updateRect), ClientBox(*w)) : Box{};
    bool erase = w->eraseNeeded;
    Validate(*w);

    OpenDC dc;
    dc.hwnd = hwnd;
    dc.forPaint = true;
    dc.paintBox = update;
    HDC hdc = Open(dc);
    *paint = PAINTSTRUCT{};
    paint->hdc = hdc;
    paint->rcPaint = ToRect(update);
    if (erase && hdc != 0) {
        paint->fErase = SendMessage(hwnd, WM_ERASEBKGND, hdc, 0) == 0 ? TRUE : FALSE;
    }
    return hdc;
}

void EndPaintFor(HWND, const PAINTSTRUCT* paint) {
    if (paint != nullptr && paint->hdc != 0) Close(paint->hdc);
}

HDC OpenDCFor(HWND hwnd, bool wholeWindow) {
    OpenDC dc;
    dc.hwnd = hwnd;
    dc.wholeWindow = wholeWindow;
    return Open(dc);
}

bool ReleaseDCFor(HWND hwnd, HDC hdc) {
    auto& open = User().Paint().open;
    auto it = std::find_if(open.begin(), open.end(), [&](const OpenDC& d) { return d.hdc == hdc; });
    if (it == open.end() || it->hwnd != hwnd || it->forPaint) return false;
    return Close(hdc);
}

void RefreshOpenDCs() {
    for (const OpenDC& dc : User().Paint().open) gdi::SetWindowDCArea(dc.hdc, AreaFor(dc));
}

void CloseDCsOf(HWND hwnd) {
    auto& open = User().Paint().open;
    std::vector<HDC> mine;
    for (const OpenDC& dc : open) {
        if (dc.hwnd == hwnd) mine.push_back(dc.hdc);
    }
    for (HDC hdc : mine) Close(hdc);
}

void CloseAllDCs() {
    std::vector<HDC> all;
    for (const OpenDC& dc : User().Paint().open) all.push_back(dc.hdc);
    for (HDC hdc : all) Close(hdc);
}

VisibleSnapshot TakeSnapshot() {
    VisibleSnapshot snapshot;
    const WindowManager& wm = User().Windows();
    wm.ForEach([&](const Window& w) {
        if (!IsShownOnScreen(w.hwnd)) return;
        snapshot.entries.push_back({w.hwnd, VisibleRegion(w.hwnd, Area::Client), VisibleFrame(w.hwnd)});
    });
    return snapshot;
}

void Repaint(const VisibleSnapshot& before, const std::vector<HWND>& contentMoved) {
    WindowManager& wm = User().Windows();
    std::vector<HWND> shown;
    wm.ForEach([&](const Window& w) {
        if (IsShownOnScreen(w.hwnd) && !w.destroying) shown.push_back(w.hwnd);
    });
    for (HWND h : shown) {
        Window* w = wm.Find(h);
        if (w == nullptr) continue;
        Region client = VisibleRegion(h, Area::Client);
        Region frame = VisibleFrame(h);
        bool moved = std::find(contentMoved.begin(), contentMoved.end(), h) != contentMoved.end();
        if (!moved) {
            auto it = std::find_if(before.entries.begin(), before.entries.end(),
                                   [&](const VisibleSnapshot::Entry& e) { return e.hwnd == h; });
            if (it != before.entries.end()) {
                client = Subtract(client, it->client);
                frame = Subtract(frame, it->frame);
            }
        }
        InvalidateScreen(*w, client, true);
        if (!frame.empty()) w->ncDirty = true;
    }
    RefreshOpenDCs();
    SendPendingNcPaint();
}

void SendPendingNcPaint() {
    WindowManager& wm = User().Windows();
    std::vector<HWND> dirty;
    wm.ForEach([&](const Window& w) {
        if (w.ncDirty && !w.destroying && IsShownOnScreen(w.hwnd)) dirty.push_back(w.hwnd);
    });
    for (HWND h : dirty) {
        Window* w = wm.Find(h);
        if (w == nullptr || !w->ncDirty) continue;
        w->ncDirty = false;
        SendMessage(h, WM_NCPAINT, 0, 0);
    }
}

}  // namespace platform::user
