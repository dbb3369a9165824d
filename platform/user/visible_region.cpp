// visible_region.cpp: visible parts of windows, as disjoint screen boxes.
#include "platform/user/visible_region.h"

#include <algorithm>

#include "platform/core/system.h"
#include "platform/user/user_state.h"
#include "platform/user/window_manager.h"

namespace platform::user {

Box ToBox(const RECT& r) { return Box{r.left, r.top, r.right, r.bottom}; }

RECT ToRect(const Box& b) {
    return RECT{static_cast<INT>(b.left), static_cast<INT>(b.top), static_cast<INT>(b.right), static_cast<INT>(b.bottom)};
}

Region Subtract(const Region& region, const Box& cut) {
    Region out;
    for (const Box& piece : region) {
        Box common = gdi::Intersect(piece, cut);
        if (common.IsEmpty()) {
            out.push_back(piece);
            continue;
        }
        if (piece.top < common.top) out.push_back(Box{piece.left, piece.top, piece.right, common.top});
        if (common.bottom < piece.bottom) out.push_back(Box{piece.left, common.bottom, piece.right, piece.bottom});
        if (piece.left < common.left) out.push_back(Box{piece.left, common.top, common.left, common.bottom});
        if (common.right < piece.right) out.push_back(Box{common.right, common.top, piece.right, common.bottom});
    }
    return out;
}

Region Subtract(const Region& region, const Region& cut) {
    Region out = region;
    for (const Box& b : cut) out = Subtract(out, b);
    return out;
}

Region Intersect(const Region& region, const Box& with) {
    Region out;
    for (const Box& piece : region) {
        Box common = gdi::Intersect(piece, with);
        if (!common.IsEmpty()) out.push_back(common);
    }
    return out;
}

Box Bounds(const Region& region) {
    if (region.empty()) return Box{};
    Box b = region.front();
    for (const Box& piece : region) {
        b.left = std::min(b.left, piece.left);
        b.top = std::min(b.top, piece.top);
        b.right = std::max(b.right, piece.right);
        b.bottom = std::max(b.bottom, piece.bottom);
    }
    return b;
}

bool IsShownOnScreen(HWND hwnd) {
    const WindowManager& wm = User().Windows();
    const Window* w = wm.Find(hwnd);
    for (int guard = 0; w != nullptr && guard < 256; ++guard) {
        if (w->hwnd == wm.Desktop()) return true;
        if (!w->IsVisibleFlag()) return false;
        w = wm.Find(w->parent);
    }
    return false;
}

Region VisibleRegion(HWND hwnd, Area area) {
    const WindowManager& wm = User().Windows();
    const Window* w = wm.Find(hwnd);
    if (w == nullptr || !IsShownOnScreen(hwnd)) return {};
    const MachineConfig& config = Sys().Config();
    Box box = ToBox(area == Area::Client ? wm.ScreenClient(hwnd) : wm.ScreenRect(hwnd));
    box = gdi::Intersect(box, Box{0, 0, config.screenWidth, config.screenHeight});
    for (const Window* up = wm.Find(w->parent); up != nullptr && up->hwnd != wm.Desktop(); up = wm.Find(up->parent)) {
        box = gdi::Intersect(box, ToBox(wm.ScreenClient(up->hwnd)));
    }
    if (box.IsEmpty()) return {};
    Region region{box};

    // Windows above, level by level up to the top-level window.
    for (const Window* cur = w; cur != nullptr && cur->hwnd != wm.Desktop() && !region.empty();) {
        const Window* parent = wm.Find(cur->parent);
        if (parent == nullptr) break;
        bool clipSiblings = !cur->IsChild() || (cur->style & WS_CLIPSIBLINGS) != 0 || parent->hwnd == wm.Desktop();
        if (clipSiblings) {
            for (HWND sibling : parent->children) {
                if (sibling == cur->hwnd) break;
                const Window* s = wm.Find(sibling);
                if (s != nullptr && s->IsVisibleFlag()) region = Subtract(region, ToBox(wm.ScreenRect(sibling)));
            }
        }
        cur = parent;
    }
    if (area == Area::Client && (w->style & WS_CLIPCHILDREN) != 0) {
        for (HWND child : w->children) {
            const Window* c = wm.Find(child);
            if (c != nullptr && c->IsVisibleFlag()) region = Subtract(region, ToBox(wm.ScreenRect(child)));
        }
    }
    return region;
}

Region VisibleFrame(HWND hwnd) {
    return Subtract(VisibleRegion(hwnd, Area::Window), ToBox(User().Windows().ScreenClient(hwnd)));
}

}  // namespace platform::user
