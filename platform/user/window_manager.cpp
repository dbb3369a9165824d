// window_manager.cpp: the window tree, its links and the z-order of siblings.
#include "platform/user/window_manager.h"

#include <algorithm>

#include "platform/api/user_geometry.h"
#include "platform/base/handle_ranges.h"

namespace platform::user {

WindowManager::WindowManager()
    : m_windows(base::WINDOW_HANDLES.first, base::WINDOW_HANDLES.last, base::WINDOW_HANDLES.step) {}

Window* WindowManager::Find(HWND hwnd) const { return hwnd == 0 ? nullptr : m_windows.Find(hwnd); }

HWND WindowManager::Add(std::unique_ptr<Window> window) {
    Window* record = window.get();
    HWND hwnd = m_windows.Add(std::move(window));
    if (hwnd != 0) record->hwnd = hwnd;
    return hwnd;
}

std::unique_ptr<Window> WindowManager::Remove(HWND hwnd) { return m_windows.Remove(hwnd); }

void WindowManager::Link(Window& window) {
    Window* parent = Find(window.parent);
    if (parent == nullptr) return;
    if (window.IsChild()) {
        parent->children.push_back(window.hwnd);
        return;
    }
    parent->children.insert(parent->children.begin(), window.hwnd);
    Normalise();
}

void WindowManager::Unlink(Window& window) {
    if (Window* parent = Find(window.parent)) {
        auto& list = parent->children;
        list.erase(std::remove(list.begin(), list.end(), window.hwnd), list.end());
    }
}

HWND WindowManager::Root(HWND hwnd) const {
    const Window* w = Find(hwnd);
    if (w == nullptr) return 0;
    if (hwnd == m_desktop) return hwnd;
    while (w->parent != m_desktop) {
        const Window* up = Find(w->parent);
        if (up == nullptr) return w->hwnd;
        w = up;
    }
    return w->hwnd;
}

bool WindowManager::IsDescendant(HWND ancestor, HWND hwnd) const {
    const Window* w = Find(hwnd);
    while (w != nullptr && w->parent != 0) {
        if (w->parent == ancestor) return true;
        w = Find(w->parent);
    }
    return false;
}

std::vector<HWND> WindowManager::OwnedBy(HWND owner) const {
    std::vector<HWND> result;
    const Window& desktop = DesktopWindow();
    // The order of the top-level list is z-order; an owned window's owner chain ends at `owner`.
    for (HWND h : desktop.children) {
        const Window* w = Find(h);
        for (int guard = 0; w != nullptr && w->owner != 0 && guard < 64; ++guard) {
            if (w->owner == owner) {
                result.push_back(h);
                break;
            }
            w = Find(w->owner);
        }
    }
    return result;
}

std::vector<HWND> WindowManager::DirectlyOwned(HWND owner) const {
    std::vector<HWND> result;
    for (HWND h : DesktopWindow().children) {
        const Window* w = Find(h);
        if (w != nullptr && w->owner == owner) result.push_back(h);
    }
    return result;
}

std::vector<HWND> WindowManager::Subtree(HWND hwnd) const {
    std::vector<HWND> result;
    if (Find(hwnd) == nullptr) return result;
    result.push_back(hwnd);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const Window* w = Find(result[i]);
        if (w == nullptr) continue;
        for (HWND child : w->children) result.push_back(child);
    }
    return result;
}

bool WindowManager::PlaceInZOrder(Window& window, HWND insertAfter) {
    Window* parent = Find(window.parent);
    if (parent == nullptr) return false;
    std::vector<HWND>& list = parent->children;
    const std::vector<HWND> before = list;

    if (window.IsChild()) {
        list.erase(std::remove(list.begin(), list.end(), window.hwnd), list.end());
        auto at = list.begin();
        if (insertAfter == HWND_BOTTOM) {
            at = list.end();
        } else if (insertAfter != HWND_TOP && insertAfter != HWND_TOPMOST && insertAfter != HWND_NOTOPMOST) {
            auto sibling = std::find(list.begin(), list.end(), insertAfter);
            at = sibling == list.end() ? list.begin() : sibling + 1;
        }
        list.insert(at, window.hwnd);
        return list != before;
    }

    // The window moves with the windows it owns, which stay above it in their relative order.
    std::vector<HWND> group = OwnedBy(window.hwnd);
    group.push_back(window.hwnd);
    auto setTopmost = [&](bool topmost) {
        for (HWND h : group) {
            Window* w = Find(h);
            if (w == nullptr) continue;
            if (topmost) {
                w->exStyle |= WS_EX_TOPMOST;
            } else if (h == window.hwnd) {
                w->exStyle &= ~WS_EX_TOPMOST;
            }
        }
    };
    HWND anchor = 0;  // the window to go below, 0 for the top of the band
    bool toBottom = false;
    if (insertAfter == HWND_TOPMOST) {
        setTopmost(true);
    } else if (insertAfter == HWND_NOTOPMOST) {
        setTopmost(false);
    } else if (insertAfter == HWND_BOTTOM) {
        setTopmost(false);
        toBottom = true;
    } else if (insertAfter != HWND_TOP) {
        const Window* sibling = Find(insertAfter);
        if (sibling != nullptr && sibling->parent == window.parent && insertAfter != window.hwnd &&
            std::find(group.begin(), group.end(), insertAfter) == group.end()) {
            setTopmost(sibling->IsTopmost());
            anchor = insertAfter;
        }
    }
    for (HWND h : group) list.erase(std::remove(list.begin(), list.end(), h), list.end());
    auto at = list.begin();
    if (toBottom) {
        at = list.end();
    } else if (anchor != 0) {
        at = std::find(list.begin(), list.end(), anchor) + 1;
    } else if (!window.IsTopmost()) {
        at = std::find_if(list.begin(), list.end(), [&](HWND h) {
            const Window* w = Find(h);
            return w == nullptr || !w->IsTopmost();
        });
    }
    list.insert(at, group.begin(), group.end());
    Normalise();
    return list != before;
}

void WindowManager::Normalise() {
    std::vector<HWND>& list = DesktopWindow().children;
    // Windows owned by a topmost window are topmost.
    for (bool changed = true; changed;) {
        changed = false;
        for (HWND h : list) {
            Window* w = Find(h);
            const Window* owner = w == nullptr ? nullptr : Find(w->owner);
            if (owner != nullptr && owner->IsTopmost() && !w->IsTopmost()) {
                w->exStyle |= WS_EX_TOPMOST;
                changed = true;
            }
        }
    }
    std::stable_partition(list.begin(), list.end(), [&](HWND h) {
        const Window* w = Find(h);
        return w != nullptr && w->IsTopmost();
    });
    // An owned window found below its owner goes to just above it. Each move only lifts a window
    // over its owner, so the loop ends; the guard is there for owner cycles, which cannot be made.
    for (std::size_t guard = 0, n = list.size(); guard < n * n + 1; ++guard) {
        bool moved = false;
        for (std::size_t i = 0; i < list.size() && !moved; ++i) {
            const Window* w = Find(list[i]);
            if (w == nullptr || w->owner == 0) continue;
            auto ownerAt = std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i), w->owner);
            if (ownerAt == list.begin() + static_cast<std::ptrdiff_t>(i)) continue;
            HWND h = list[i];
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            list.insert(ownerAt, h);
            moved = true;
        }
        if (!moved) break;
    }
}

POINT WindowManager::ParentOrigin(const Window& window) const {
    if (window.parent == 0 || window.parent == m_desktop) return POINT{0, 0};
    return ClientOrigin(window.parent);
}

POINT WindowManager::ClientOrigin(HWND hwnd) const {
    const Window* w = Find(hwnd);
    if (w == nullptr) return POINT{0, 0};
    int x = w->client.left;
    int y = w->client.top;
    for (int guard = 0; w->parent != 0 && w->parent != m_desktop && guard < 256; ++guard) {
        const Window* up = Find(w->parent);
        if (up == nullptr) break;
        x += up->client.left;
        y += up->client.top;
        w = up;
    }
    return POINT{static_cast<INT>(x), static_cast<INT>(y)};
}

RECT WindowManager::ScreenRect(HWND hwnd) const {
    const Window* w = Find(hwnd);
    if (w == nullptr) return RECT{0, 0, 0, 0};
    POINT o = ParentOrigin(*w);
    return RECT{static_cast<INT>(w->rect.left + o.x), static_cast<INT>(w->rect.top + o.y),
                static_cast<INT>(w->rect.right + o.x), static_cast<INT>(w->rect.bottom + o.y)};
}

RECT WindowManager::ScreenClient(HWND hwnd) const {
    const Window* w = Find(hwnd);
    if (w == nullptr) return RECT{0, 0, 0, 0};
    POINT o = ParentOrigin(*w);
    return RECT{static_cast<INT>(w->client.left + o.x), static_cast<INT>(w->client.top + o.y),
                static_cast<INT>(w->client.right + o.x), static_cast<INT>(w->client.bottom + o.y)};
}

}  // namespace platform::user
