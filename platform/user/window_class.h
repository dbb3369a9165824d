// window_class.h: the registered window classes of one machine.
// Owns: a class record per registration, reachable by name (without regard to case) or atom.
// Invariants: at most one class of a name per instance, and no application class may take a
// system class's name; a class with live windows is never removed, so windows may point at it.
// Lookup for a new window: the creating instance's own class, then CS_GLOBALCLASS classes, then
// the system classes. Elsewhere: the system classes' procedures (button_control, static_control,
// dialog_manager, desktop_window), the flat calls (window_api.cpp).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/user_windows.h"

namespace platform::user {

struct WindowClass {
    ATOM atom = 0;
    std::string name;       // as registered
    std::string upperName;  // for matching
    UINT style = 0;
    WNDPROC proc = nullptr;
    int clsExtra = 0;
    int wndExtra = 0;
    HINSTANCE instance = 0;  // 0 for the system classes
    HICON icon = 0;
    HCURSOR cursor = 0;
    HBRUSH background = 0;
    std::string menuName;
    bool hasMenuName = false;
    bool system = false;
    unsigned windowCount = 0;
};

class ClassRegistry {
public:
    // Answers the new class's atom; 0 (with the reason logged) when refused.
    ATOM Register(const WNDCLASS& description, bool system);
    // The class a new window of `instance` gets under this name (or atom).
    WindowClass* FindForWindow(LPCSTR name, HINSTANCE instance) const;
    // The class registered by exactly this instance (0: a system class), for GetClassInfo.
    WindowClass* FindExact(LPCSTR name, HINSTANCE instance) const;
    bool Unregister(LPCSTR name, HINSTANCE instance);

    const std::vector<std::unique_ptr<WindowClass>>& All() const { return m_classes; }

private:
    WindowClass* Match(LPCSTR name, bool (*accept)(const WindowClass&, HINSTANCE), HINSTANCE instance) const;

    std::vector<std::unique_ptr<WindowClass>> m_classes;
    ATOM m_nextAtom = 0xC000;  // class atoms, as string atoms are numbered
};

}  // namespace platform::user
