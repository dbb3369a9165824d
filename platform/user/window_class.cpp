// window_class.cpp: registering, finding and removing window classes.
#include "platform/user/window_class.h"

#include <string>

#include "platform/base/bounded_copy.h"
#include "platform/base/upper_case.h"
#include "platform/core/system.h"

namespace platform::user {

namespace {
// Class names longer than this are refused rather than kept whole; Windows keeps class names
// as atoms, which hold at most 255 characters.
constexpr std::size_t MAX_CLASS_NAME = 255;
// A window's extra bytes are addressed by 16-bit offsets; a few kilobytes is already generous.
constexpr int MAX_EXTRA_BYTES = 4096;

bool AcceptOwn(const WindowClass& c, HINSTANCE instance) { return !c.system && c.instance == instance; }
bool AcceptGlobal(const WindowClass& c, HINSTANCE) { return !c.system && (c.style & CS_GLOBALCLASS) != 0; }
bool AcceptSystem(const WindowClass& c, HINSTANCE) { return c.system; }
bool AcceptExact(const WindowClass& c, HINSTANCE instance) {
    return instance == 0 ? c.system : (!c.system && c.instance == instance);
}
}  // namespace

ATOM ClassRegistry::Register(const WNDCLASS& d, bool system) {
    if (d.lpszClassName == nullptr || IS_INTRESOURCE(d.lpszClassName) || d.lpfnWndProc == nullptr) {
        Sys().Log().Error("RegisterClass: a class needs a name and a window procedure");
        return 0;
    }
    std::size_t length = base::BoundedLength(d.lpszClassName, MAX_CLASS_NAME + 1);
    if (length == 0 || length > MAX_CLASS_NAME) {
        Sys().Log().Error("RegisterClass: the class name is empty or longer than 255 characters");
        return 0;
    }
    if (d.cbWndExtra < 0 || d.cbWndExtra > MAX_EXTRA_BYTES || d.cbClsExtra < 0 || d.cbClsExtra > MAX_EXTRA_BYTES) {
        Sys().Log().Error("RegisterClass: extra byte counts out of range");
        return 0;
    }
    std::string name(d.lpszClassName, length);
    std::string upper = base::ToUpperAnsi(name);
    for (const auto& c : m_classes) {
        if (c->upperName != upper) continue;
        if (c->system || system || c->instance == d.hInstance) {
            Sys().Log().Error("RegisterClass: class \"" + name + "\" already exists");
            return 0;
        }
    }
    auto c = std::make_unique<WindowClass>();
    c->atom = m_nextAtom++;
    c->name = name;
    c->upperName = upper;
    c->style = d.style;
    c->proc = d.lpfnWndProc;
    c->clsExtra = d.cbClsExtra;
    c->wndExtra = d.cbWndExtra;
    c->instance = system ? 0 : d.hInstance;
    c->icon = d.hIcon;
    c->cursor = d.hCursor;
    c->background = d.hbrBackground;
    if (d.lpszMenuName != nullptr && !IS_INTRESOURCE(d.lpszMenuName)) {
        c->menuName = std::string(d.lpszMenuName, base::BoundedLength(d.lpszMenuName, MAX_CLASS_NAME));
        c->hasMenuName = true;
    }
    c->system = system;
    ATOM atom = c->atom;
    m_classes.push_back(std::move(c));
    return atom;
}

WindowClass* ClassRegistry::Match(LPCSTR name, bool (*accept)(const WindowClass&, HINSTANCE), HINSTANCE instance) const {
    if (name == nullptr) return nullptr;
    if (IS_INTRESOURCE(name)) {
        ATOM atom = static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(name));
        for (const auto& c : m_classes) {
            if (c->atom == atom && accept(*c, instance)) return c.get();
        }
        return nullptr;
    }
    std::string upper = base::ToUpperAnsi(std::string_view(name, base::BoundedLength(name, MAX_CLASS_NAME + 1)));
    for (const auto& c : m_classes) {
        if (c->upperName == upper && accept(*c, instance)) return c.get();
    }
    return nullptr;
}

WindowClass* ClassRegistry::FindForWindow(LPCSTR name, HINSTANCE instance) const {
    if (WindowClass* own = Match(name, AcceptOwn, instance)) return own;
    if (WindowClass* global = Match(name, AcceptGlobal, instance)) return global;
    return Match(name, AcceptSystem, instance);
}

WindowClass* ClassRegistry::FindExact(LPCSTR name, HINSTANCE instance) const {
    return Match(name, AcceptExact, instance);
}

bool ClassRegistry::Unregister(LPCSTR name, HINSTANCE instance) {
    WindowClass* c = Match(name, AcceptOwn, instance);
    if (c == nullptr || c->windowCount != 0) return false;
    for (auto it = m_classes.begin(); it != m_classes.end(); ++it) {
        if (it->get() == c) {
            m_classes.erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace platform::user
