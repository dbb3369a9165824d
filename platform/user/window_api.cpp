// window_api.cpp: the flat calls on classes and on windows' words, longs, procedures, text,
// enabled state and relations. Each checks its handle, then works on the records.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/api/user.h"
#include "platform/base/bounded_copy.h"
#include "platform/core/system.h"
#include "platform/user/input_hooks.h"
#include "platform/user/user_state.h"
#include "platform/user/window_class.h"
#include "platform/user/window_manager.h"

using namespace platform;
using namespace platform::user;

namespace {

Window* Find(HWND hwnd) { return User().Windows().Find(hwnd); }

WindowClass* ClassOf(HWND hwnd) {
    Window* w = Find(hwnd);
    return w == nullptr ? nullptr : w->cls;
}

// Extra bytes are little-endian, as the 16-bit machine kept them; `size` is 2 or 4.
bool ReadExtra(const Window& w, int offset, int size, DWORD& out) {
    if (offset < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(size) > w.extra.size()) return false;
    out = 0;
    for (int i = size - 1; i >= 0; --i) out = (out << 8) | w.extra[static_cast<std::size_t>(offset + i)];
    return true;
}

bool WriteExtra(Window& w, int offset, int size, DWORD value) {
    if (offset < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(size) > w.extra.size()) return false;
    for (int i = 0; i < size; ++i) w.extra[static_cast<std::size_t>(offset + i)] = static_cast<BYTE>(value >> (8 * i));
    return true;
}

void BadOffset(const char* call, int offset) {
    Sys().Log().Error(std::string(call) + ": offset " + std::to_string(offset) + " is outside the window's data");
}

// What the extra bytes hold; 0, with an error naming the call, when they lie outside the data.
DWORD ReadExtraOrReport(const Window& w, int offset, int size, const char* call) {
    DWORD value = 0;
    if (!ReadExtra(w, offset, size, value)) BadOffset(call, offset);
    return value;
}

// Stores the value and answers what the bytes held before; 0, with an error, when they lie
// outside the data (nothing is stored then).
DWORD ExchangeExtraOrReport(Window& w, int offset, int size, DWORD value, const char* call) {
    DWORD old = 0;
    if (!ReadExtra(w, offset, size, old) || !WriteExtra(w, offset, size, value)) {
        BadOffset(call, offset);
        return 0;
    }
    return old;
}

void CollectDescendants(HWND parent, std::vector<HWND>& out) {
    const Window* w = Find(parent);
    if (w == nullptr) return;
    for (HWND child : w->children) {
        out.push_back(child);
        CollectDescendants(child, out);
    }
}

}  // namespace

// ---- Classes --------------------------------------------------------------------------------

ATOM RegisterClass(const WNDCLASS* wndClass) {
    if (wndClass == nullptr) return 0;
    return User().Classes().Register(*wndClass, false);
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE instance) {
    return User().Classes().Unregister(className, instance) ? TRUE : FALSE;
}

BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* out) {
    if (out == nullptr) return FALSE;
    const WindowClass* c = User().Classes().FindExact(className, instance);
    if (c == nullptr) return FALSE;
    *out = WNDCLASS{};
    out->style = c->style;
    out->lpfnWndProc = c->proc;
    out->cbClsExtra = c->clsExtra;
    out->cbWndExtra = c->wndExtra;
    out->hInstance = c->instance;
    out->hIcon = c->icon;
    out->hCursor = c->cursor;
    out->hbrBackground = c->background;
    out->lpszMenuName = c->hasMenuName ? c->menuName.c_str() : nullptr;
    out->lpszClassName = className;
    return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buffer, int size) {
    const WindowClass* c = ClassOf(hwnd);
    if (c == nullptr || buffer == nullptr || size <= 0) return 0;
    base::CopyBounded(buffer, static_cast<std::size_t>(size), c->name);
    return static_cast<int>(std::strlen(buffer));
}

WORD GetClassWord(HWND hwnd, int offset) {
    const WindowClass* c = ClassOf(hwnd);
    if (c == nullptr) return 0;
    switch (offset) {
        case GCW_HBRBACKGROUND: return c->background;
        case GCW_HCURSOR: return c->cursor;
        case GCW_HICON: return c->icon;
        case GCW_HMODULE: return c->instance;
        case GCW_CBWNDEXTRA: return static_cast<WORD>(c->wndExtra);
        case GCW_CBCLSEXTRA: return static_cast<WORD>(c->clsExtra);
        case GCW_STYLE: return c->style;
        default: BadOffset("GetClassWord", offset); return 0;
    }
}

WORD SetClassWord(HWND hwnd, int offset, WORD value) {
    WindowClass* c = ClassOf(hwnd);
    if (c == nullptr) return 0;
    WORD previous = 0;
    switch (offset) {
        case GCW_HBRBACKGROUND: previous = c->background; c->background = value; break;
        case GCW_HCURSOR: previous = c->cursor; c->cursor = value; break;
        case GCW_HICON: previous = c->icon; c->icon = value; break;
        case GCW_STYLE: previous = c->style; c->style = value; break;
        default: BadOffset("SetClassWord", offset); return 0;
    }
    return previous;
}

// ---- Windows' state and relations -------------------------------------------------------------

BOOL IsWindow(HWND hwnd) { return Find(hwnd) != nullptr ? TRUE : FALSE; }

BOOL IsWindowVisible(HWND hwnd) {
    const WindowManager& wm = User().Windows();
    const Window* w = wm.Find(hwnd);
    for (int guard = 0; w != nullptr && guard < 256; ++guard) {
        if (!w->IsVisibleFlag()) return FALSE;
        if (w->parent == 0 || w->parent == wm.Desktop()) return TRUE;
        w = wm.Find(w->parent);
    }
    return FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
    const Window* w = Find(hwnd);
    return w != nullptr && !w->IsDisabledFlag() ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
    const Window* w = Find(hwnd);
    return w != nullptr && (w->style & WS_MINIMIZE) != 0 ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
    const Window* w = Find(hwnd);
    return w != nullptr && (w->style & WS_MAXIMIZE) != 0 ? TRUE : FALSE;
}

BOOL IsChild(HWND parent, HWND hwnd) {
    const WindowManager& wm = User().Windows();
    const Window* w = wm.Find(hwnd);
    for (int guard = 0; w != nullptr && w->IsChild() && guard < 256; ++guard) {
        if (w->parent == parent) return TRUE;
        w = wm.Find(w->parent);
    }
    return FALSE;
}

HWND GetParent(HWND hwnd) {
    const Window* w = Find(hwnd);
    if (w == nullptr) return 0;
    return w->IsChild() ? w->parent : w->owner;
}

HWND GetWindow(HWND hwnd, UINT relation) {
    const WindowManager& wm = User().Windows();
    const Window* w = wm.Find(hwnd);
    if (w == nullptr) return 0;
    if (relation == GW_CHILD) return w->children.empty() ? 0 : w->children.front();
    if (relation == GW_OWNER) return w->owner;
    const Window* parent = wm.Find(w->parent);
    if (parent == nullptr || parent->children.empty()) return 0;
    const std::vector<HWND>& siblings = parent->children;
    std::size_t at = 0;
    while (at < siblings.size() && siblings[at] != hwnd) ++at;
    switch (relation) {
        case GW_HWNDFIRST: return siblings.front();
        case GW_HWNDLAST: return siblings.back();
        case GW_HWNDNEXT: return at + 1 < siblings.size() ? siblings[at + 1] : 0;
        case GW_HWNDPREV: return at > 0 && at < siblings.size() ? siblings[at - 1] : 0;
        default: return 0;
    }
}

HWND GetDesktopWindow() { return User().Windows().Desktop(); }

BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM data) {
    if (callback == nullptr) return FALSE;
    if (parent == 0) parent = GetDesktopWindow();
    if (Find(parent) == nullptr) return FALSE;
    std::vector<HWND> all;
    CollectDescendants(parent, all);
    for (HWND h : all) {
        if (Find(h) == nullptr) continue;
        if (!callback(h, data)) return FALSE;
    }
    return TRUE;
}

// ---- Words and longs ---------------------------------------------------------------------------

WORD GetWindowWord(HWND hwnd, int offset) {
    const Window* w = Find(hwnd);
    if (w == nullptr) return 0;
    switch (offset) {
        case GWW_HINSTANCE: return w->instance;
        case GWW_ID: return w->id;
        case GWW_HWNDPARENT: return GetParent(hwnd);
        default: break;
    }
    return static_cast<WORD>(ReadExtraOrReport(*w, offset, 2, "GetWindowWord"));
}

WORD SetWindowWord(HWND hwnd, int offset, WORD value) {
    Window* w = Find(hwnd);
    if (w == nullptr) return 0;
    WORD previous = 0;
    switch (offset) {
        case GWW_HINSTANCE: previous = w->instance; w->instance = value; return previous;
        case GWW_ID: previous = w->id; w->id = value; return previous;
        default: break;
    }
    return static_cast<WORD>(ExchangeExtraOrReport(*w, offset, 2, value, "SetWindowWord"));
}

LONG_PTR GetWindowLong(HWND hwnd, int offset) {
    const Window* w = Find(hwnd);
    if (w == nullptr) return 0;
    switch (offset) {
        case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
        case GWL_STYLE: return static_cast<LONG>(w->style);
        case GWL_EXSTYLE: return static_cast<LONG>(w->exStyle);
        default: break;
    }
    LONG_PTR dialogValue = 0;
    if (GetDialogLong(hwnd, offset, dialogValue)) return dialogValue;
    return static_cast<LONG>(ReadExtraOrReport(*w, offset, 4, "GetWindowLong"));
}

LONG_PTR SetWindowLong(HWND hwnd, int offset, LONG_PTR value) {
    Window* w = Find(hwnd);
    if (w == nullptr) return 0;
    LONG_PTR previous = 0;
    switch (offset) {
        case GWL_WNDPROC:
            if (value == 0) {
                Sys().Log().Error("SetWindowLong: a window cannot be left without a procedure");
                return 0;
            }
            previous = reinterpret_cast<LONG_PTR>(w->proc);
            w->proc = reinterpret_cast<WNDPROC>(value);
            return previous;
        case GWL_STYLE:
            previous = static_cast<LONG>(w->style);
            w->style = static_cast<DWORD>(value);
            return previous;
        case GWL_EXSTYLE:
            previous = static_cast<LONG>(w->exStyle);
            w->exStyle = static_cast<DWORD>(value);
            return previous;
        default: break;
    }
    if (SetDialogLong(hwnd, offset, value, previous)) return previous;
    return static_cast<LONG>(ExchangeExtraOrReport(*w, offset, 4, static_cast<DWORD>(value), "SetWindowLong"));
}

// ---- Procedures --------------------------------------------------------------------------------

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (proc == nullptr) return 0;
    return proc(hwnd, message, wParam, lParam);
}

// ---- Enabled state and text ----------------------------------------------------------------------

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = Find(hwnd);
    if (w == nullptr) return FALSE;
    const bool wasDisabled = w->IsDisabledFlag();
    if (wasDisabled == !enable) return wasDisabled ? TRUE : FALSE;
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        w->style |= WS_DISABLED;
        if (GetFocus() == hwnd) SetFocus(0);
    }
    SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled ? TRUE : FALSE;
}

void SetWindowText(HWND hwnd, LPCSTR text) {
    if (Find(hwnd) == nullptr) return;
    SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text != nullptr ? text : ""));
}

int GetWindowText(HWND hwnd, LPSTR buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    buffer[0] = '\0';
    if (Find(hwnd) == nullptr) return 0;
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(std::min(size, 0xFFFF)),
                                        reinterpret_cast<LPARAM>(buffer)));
}
