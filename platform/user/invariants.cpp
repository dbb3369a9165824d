// invariants.cpp: UserState::CheckInvariants, the whole-state check tests run after each step.
// Checks the tree (parent and child links agree, owners are live top-level windows), the
// top-level z-order (topmost band first, owned windows above their owners and topmost with a
// topmost owner), class window counts, and that nothing (posted message, timer, DC, dialog
// record, system menu) names a window that is gone. These hold at every message; the input
// state's (input_invariants.cpp) only between steps, since activation moves focus in stages.
#include <algorithm>
#include <map>
#include <string>

#include "platform/user/dialog_table.h"
#include "platform/user/message_queue.h"
#include "platform/user/painting.h"
#include "platform/user/system_menu.h"
#include "platform/user/timers.h"
#include "platform/user/user_state.h"
#include "platform/user/window_class.h"
#include "platform/user/window_manager.h"

namespace platform::user {

namespace {

std::string Named(HWND hwnd) { return "window " + std::to_string(hwnd); }

std::string CheckLinks(const WindowManager& wm) {
    std::string fault;
    wm.ForEach([&](const Window& w) {
        if (!fault.empty()) return;
        for (HWND child : w.children) {
            const Window* c = wm.Find(child);
            if (c == nullptr) fault = Named(w.hwnd) + " lists a dead child " + std::to_string(child);
            else if (c->parent != w.hwnd) fault = Named(child) + " is listed by a window that is not its parent";
            else if (std::count(w.children.begin(), w.children.end(), child) != 1) fault = Named(child) + " is listed twice";
            if (!fault.empty()) return;
        }
        if (w.hwnd == wm.Desktop()) return;
        const Window* parent = wm.Find(w.parent);
        if (parent == nullptr) {
            fault = Named(w.hwnd) + " has a dead parent";
        } else if (std::find(parent->children.begin(), parent->children.end(), w.hwnd) == parent->children.end()) {
            fault = Named(w.hwnd) + " is missing from its parent's children";
        } else if (!w.IsChild() && w.parent != wm.Desktop()) {
            fault = Named(w.hwnd) + " is not a child but its parent is not the desktop";
        } else if (w.owner != 0) {
            const Window* owner = wm.Find(w.owner);
            if (owner == nullptr) fault = Named(w.hwnd) + " has a dead owner";
            else if (owner->IsChild() || w.IsChild()) fault = Named(w.hwnd) + " has an owner, but one of them is a child";
        }
    });
    return fault;
}

std::string CheckTopLevelOrder(const WindowManager& wm) {
    const std::vector<HWND>& list = wm.DesktopWindow().children;
    bool bandEnded = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Window* w = wm.Find(list[i]);
        if (w == nullptr) continue;
        if (!w->IsTopmost()) bandEnded = true;
        else if (bandEnded) return Named(w->hwnd) + " is topmost but below a window that is not";
        if (w->owner == 0) continue;
        const Window* owner = wm.Find(w->owner);
        if (owner != nullptr && owner->IsTopmost() && !w->IsTopmost()) {
            return Named(w->hwnd) + " has a topmost owner but is not topmost";
        }
        if (std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i), w->owner) !=
            list.begin() + static_cast<std::ptrdiff_t>(i)) {
            return Named(w->hwnd) + " is below its owner";
        }
    }
    return "";
}

std::string CheckClassCounts(const ClassRegistry& classes, const WindowManager& wm) {
    std::map<const WindowClass*, unsigned> counted;
    wm.ForEach([&](const Window& w) { ++counted[w.cls]; });
    for (const auto& c : classes.All()) {
        if (counted[c.get()] != c->windowCount) return "class \"" + c->name + "\" miscounts its windows";
    }
    return "";
}

}  // namespace

std::string UserState::CheckInvariants() const {
    const WindowManager& wm = *m_windows;
    if (wm.Find(wm.Desktop()) == nullptr) return "the desktop is gone";
    for (std::string fault : {CheckLinks(wm), CheckTopLevelOrder(wm), CheckClassCounts(*m_classes, wm)}) {
        if (!fault.empty()) return fault;
    }
    for (const MSG& m : m_queue->Posted()) {
        if (wm.Find(m.hwnd) == nullptr) return "a posted message names the dead " + Named(m.hwnd);
    }
    for (const Timer& t : m_timers->All()) {
        if (t.hwnd != 0 && wm.Find(t.hwnd) == nullptr) return "a timer names the dead " + Named(t.hwnd);
    }
    for (const OpenDC& dc : m_paint->open) {
        if (wm.Find(dc.hwnd) == nullptr) return "an open DC names the dead " + Named(dc.hwnd);
    }
    for (const auto& [hwnd, record] : m_dialogs->All()) {
        if (wm.Find(hwnd) == nullptr) return "a dialog record names the dead " + Named(hwnd);
    }
    for (const auto& [hwnd, menu] : m_menus->ByWindow()) {
        if (wm.Find(hwnd) == nullptr) return "a system menu names the dead " + Named(hwnd);
    }
    return "";
}

}  // namespace platform::user
