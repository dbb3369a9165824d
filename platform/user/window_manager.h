// window_manager.h: the window tree of one machine: window records by handle, parent and child
// links, owners, and the z-order of siblings.
// Invariants: the desktop is the root and lives as long as the machine; children are listed
// topmost first; among top-level windows the topmost band (WS_EX_TOPMOST) comes first, every
// window owned by a topmost window is topmost too, and an owned window is always above its owner.
// Elsewhere: creation and destruction (window_lifecycle.h), positions (window_geometry.h).
#pragma once

#include <memory>
#include <vector>

#include "platform/base/handle_table.h"
#include "platform/user/window.h"

namespace platform::user {

class WindowManager {
public:
    WindowManager();

    Window* Find(HWND hwnd) const;
    HWND Desktop() const { return m_desktop; }
    Window& DesktopWindow() const { return *Find(m_desktop); }

    // Takes the record, answers its new handle (0 when none is free). The first is the desktop.
    HWND Add(std::unique_ptr<Window> window);
    std::unique_ptr<Window> Remove(HWND hwnd);
    void SetDesktop(HWND hwnd) { m_desktop = hwnd; }

    // Links a new window under its parent: children at the bottom of their siblings (so a
    // dialog's controls keep template order), top-level windows at the top of their band.
    void Link(Window& window);
    void Unlink(Window& window);

    // The top-level window containing hwnd (hwnd itself when it is top-level); the desktop
    // answers itself; 0 for unknown windows.
    HWND Root(HWND hwnd) const;
    bool IsDescendant(HWND ancestor, HWND hwnd) const;
    // Windows owned by `owner`, directly or through other owned windows, topmost first.
    std::vector<HWND> OwnedBy(HWND owner) const;
    // The windows whose owner is exactly `owner`, topmost first.
    std::vector<HWND> DirectlyOwned(HWND owner) const;
    // hwnd and every descendant, parents before children, each level in z-order.
    std::vector<HWND> Subtree(HWND hwnd) const;

    // Moves the window in its siblings' z-order as SetWindowPos's insert-after asks (HWND_TOP,
    // HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST or a sibling), carrying the windows it owns
    // along and keeping the invariants above. Answers whether the order changed.
    bool PlaceInZOrder(Window& window, HWND insertAfter);

    // Screen position of the window's client origin; of its window rectangle.
    POINT ClientOrigin(HWND hwnd) const;
    RECT ScreenRect(HWND hwnd) const;
    RECT ScreenClient(HWND hwnd) const;
    // Parent-client offset: where the parent's client origin is on the screen.
    POINT ParentOrigin(const Window& window) const;

    template <typename F>
    void ForEach(F&& visit) const {
        m_windows.ForEach([&](HWND, Window& w) { visit(w); });
    }
    std::size_t Count() const { return m_windows.Size(); }

private:
    void Normalise();

    base::HandleTable<Window> m_windows;
    HWND m_desktop = 0;
};

}  // namespace platform::user
