// window.h: the record of one window, as the window manager keeps it.
// Rectangles are in the parent's client coordinates (the desktop's are the screen's), so moving
// a parent carries its children. `client` is recomputed from the style only when the window is
// moved, sized or told its frame changed, as in Windows.
// Invariants (checked by invariants.cpp): a live window's parent is live and lists it once among
// its children; an owner is a live top-level window; `destroying` is set only inside DestroyWindow.
// Elsewhere: the tree and z-order (window_manager.h), properties (properties.h).
#pragma once

#include <string>
#include <vector>

#include "platform/api/user_windows.h"
#include "platform/api/win_types.h"

namespace platform::user {

struct WindowClass;

// A property: a name (text, upper-cased for matching) or an atom, and its handle.
struct Property {
    std::string name;  // empty when `atom` names it
    ATOM atom = 0;
    HANDLE data = 0;
};

// How the window came to be, for the event log: the dialog template it was made from.
struct TemplateRef {
    bool isDialog = false;
    WORD number = 0;   // the template's resource number, when it has one
    std::string name;  // the template's name otherwise
};

struct Window {
    HWND hwnd = 0;
    HTASK task = 0;
    WindowClass* cls = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    WNDPROC proc = nullptr;
    HINSTANCE instance = 0;
    HWND parent = 0;  // the desktop for top-level windows; 0 only for the desktop itself
    HWND owner = 0;
    WORD id = 0;      // control id of a child; the menu of a top-level window
    std::vector<HWND> children;  // z-order, topmost first

    RECT rect{};        // window rectangle, parent's client coordinates
    RECT client{};      // client rectangle, parent's client coordinates
    RECT normalRect{};  // where a minimised or maximised window returns to

    std::string text;
    std::vector<BYTE> extra;  // cbWndExtra bytes
    std::vector<Property> props;
    TemplateRef made;

    // Painting.
    bool hasUpdate = false;  // updateRect holds an invalid area
    RECT updateRect{};       // client coordinates
    bool eraseNeeded = false;
    bool ncDirty = false;
    unsigned paintSerial = 0;  // counts BeginPaint calls

    bool captionActive = false;  // the frame is drawn active
    bool hiddenByOwner = false;  // hidden because its owner was minimised
    bool destroying = false;
    bool created = false;  // WM_CREATE has been answered

    bool IsChild() const { return (style & WS_CHILD) != 0; }
    bool IsVisibleFlag() const { return (style & WS_VISIBLE) != 0; }
    bool IsDisabledFlag() const { return (style & WS_DISABLED) != 0; }
    bool IsTopmost() const { return (exStyle & WS_EX_TOPMOST) != 0; }
};

}  // namespace platform::user
