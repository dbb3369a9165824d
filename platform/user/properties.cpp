// properties.cpp: window properties and their flat calls.
#include "platform/user/properties.h"

#include <algorithm>
#include <string>

#include "platform/api/user_props.h"
#include "platform/base/bounded_copy.h"
#include "platform/base/upper_case.h"
#include "platform/core/system.h"
#include "platform/user/user_state.h"
#include "platform/user/window_manager.h"

namespace platform::user {

namespace {

// Property names are atoms in Windows, which hold at most 255 characters.
constexpr std::size_t MAX_PROPERTY_NAME = 255;

Property Key(LPCSTR name) {
    Property key;
    if (IS_INTRESOURCE(name)) {
        key.atom = static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(name));
    } else {
        key.name = base::ToUpperAnsi(std::string_view(name, base::BoundedLength(name, MAX_PROPERTY_NAME)));
    }
    return key;
}

bool Matches(const Property& p, const Property& key) {
    return key.name.empty() ? (p.name.empty() && p.atom == key.atom) : p.name == key.name;
}

}  // namespace

Property* FindProperty(Window& window, LPCSTR name) {
    if (name == nullptr) return nullptr;
    const Property key = Key(name);
    auto it = std::find_if(window.props.begin(), window.props.end(), [&](const Property& p) { return Matches(p, key); });
    return it == window.props.end() ? nullptr : &*it;
}

}  // namespace platform::user

using namespace platform::user;

BOOL SetProp(HWND hwnd, LPCSTR name, HANDLE data) {
    Window* w = User().Windows().Find(hwnd);
    if (w == nullptr || name == nullptr || (IS_INTRESOURCE(name) && name == MAKEINTATOM(0))) return FALSE;
    if (Property* p = FindProperty(*w, name)) {
        p->data = data;
        return TRUE;
    }
    Property p = Key(name);
    if (p.name.empty() && p.atom == 0) return FALSE;
    p.data = data;
    w->props.push_back(std::move(p));
    return TRUE;
}

HANDLE GetProp(HWND hwnd, LPCSTR name) {
    Window* w = User().Windows().Find(hwnd);
    if (w == nullptr) return 0;
    const Property* p = FindProperty(*w, name);
    return p == nullptr ? 0 : p->data;
}

HANDLE RemoveProp(HWND hwnd, LPCSTR name) {
    Window* w = User().Windows().Find(hwnd);
    if (w == nullptr) return 0;
    Property* p = FindProperty(*w, name);
    if (p == nullptr) return 0;
    const HANDLE data = p->data;
    w->props.erase(w->props.begin() + (p - w->props.data()));
    return data;
}
