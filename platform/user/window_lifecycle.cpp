// window_lifecycle.cpp: creating and destroying windows, the desktop, and the `window` events.
#include "platform/user/window_lifecycle.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/api/user.h"
#include "platform/base/bounded_copy.h"
#include "platform/core/system.h"
#include "platform/user/input_hooks.h"
#include "platform/user/message_queue.h"
#include "platform/user/painting.h"
#include "platform/user/system_classes.h"
#include "platform/user/timers.h"
#include "platform/user/user_state.h"
#include "platform/user/window_class.h"
#include "platform/user/window_frame.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_manager.h"

namespace platform::user {

namespace {

// Where an overlapped window given CW_USEDEFAULT goes, and how large it is: the top-left
// corner, three quarters of the screen.
constexpr int DEFAULT_SIZE_NUMERATOR = 3;
constexpr int DEFAULT_SIZE_DENOMINATOR = 4;

std::string ClassNameForLog(const WindowClass& cls) { return cls.name; }

RECT InitialRect(DWORD style, int x, int y, int width, int height) {
    const bool overlapped = (style & (WS_CHILD | WS_POPUP)) == 0;
    if (x == CW_USEDEFAULT) {
        x = 0;
        y = 0;
    }
    if (width == CW_USEDEFAULT) {
        const MachineConfig& config = Sys().Config();
        width = overlapped ? config.screenWidth * DEFAULT_SIZE_NUMERATOR / DEFAULT_SIZE_DENOMINATOR : 0;
        height = overlapped ? config.screenHeight * DEFAULT_SIZE_NUMERATOR / DEFAULT_SIZE_DENOMINATOR : 0;
    }
    width = std::max(width, 0);
    height = std::max(height, 0);
    return RECT{ToCoord(x), ToCoord(y), ToCoord(x + width), ToCoord(y + height)};
}

void SendDestroyDownward(HWND hwnd) {
    if (User().Windows().Find(hwnd) == nullptr) return;
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    const Window* w = User().Windows().Find(hwnd);
    if (w == nullptr) return;
    const std::vector<HWND> children = w->children;
    for (HWND child : children) SendDestroyDownward(child);
}

void FreeRecord(HWND hwnd) {
    UserState& user = User();
    ForgetSystemMenu(hwnd);
    ForgetDialog(hwnd);
    ForgetWindowInput(hwnd);
    user.Timers().KillWindow(hwnd);
    user.Queue().PurgeWindow(hwnd);
    CloseDCsOf(hwnd);
    Window* w = user.Windows().Find(hwnd);
    if (w == nullptr) return;
    user.Windows().Unlink(*w);
    if (w->cls != nullptr && w->cls->windowCount > 0) --w->cls->windowCount;
    user.Windows().Remove(hwnd);
}

void DestroyTree(HWND hwnd);

// Children first, each after its own descendants; the window's WM_NCDESTROY last.
void SendNcDestroyUpward(HWND hwnd) {
    Window* w = User().Windows().Find(hwnd);
    if (w == nullptr) return;
    w->destroying = true;
    const std::vector<HWND> children = w->children;
    for (HWND child : children) SendNcDestroyUpward(child);
    // Pop-ups given this owner during its WM_DESTROY go before it, so no owner is left dangling.
    for (HWND owned : User().Windows().DirectlyOwned(hwnd)) DestroyTree(owned);
    if (User().Windows().Find(hwnd) == nullptr) return;
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    FreeRecord(hwnd);
}

void MarkDestroying(HWND hwnd) {
    for (HWND h : User().Windows().Subtree(hwnd)) {
        if (Window* w = User().Windows().Find(h)) w->destroying = true;
    }
}

void DestroyTree(HWND hwnd) {
    WindowManager& wm = User().Windows();
    Window* w = wm.Find(hwnd);
    if (w == nullptr || w->destroying) return;
    if (w->IsVisibleFlag()) HideForDestroy(hwnd);
    for (HWND owned : User().Windows().DirectlyOwned(hwnd)) DestroyTree(owned);
    w = wm.Find(hwnd);
    if (w == nullptr || w->destroying) return;
    MarkDestroying(hwnd);
    if (!w->IsChild()) LogWindowEvent(*w, "destroy");
    SendDestroyDownward(hwnd);
    SendNcDestroyUpward(hwnd);
}

}  // namespace

INT ToCoord(int value) { return static_cast<INT>(std::clamp(value, -32768, 32767)); }

void CreateDesktop(UserState& user, int width, int height) {
    auto desktop = std::make_unique<Window>();
    desktop->cls = user.Classes().FindForWindow(DESKTOP_CLASS, 0);
    desktop->proc = desktop->cls != nullptr ? desktop->cls->proc : nullptr;
    desktop->task = user.Queue().Task();
    desktop->style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
    desktop->rect = RECT{0, 0, ToCoord(width), ToCoord(height)};
    desktop->client = desktop->rect;
    desktop->normalRect = desktop->rect;
    desktop->text = "";
    // Painted at the first idle moment, as the screen is at boot.
    desktop->hasUpdate = true;
    desktop->updateRect = desktop->rect;
    desktop->eraseNeeded = true;
    desktop->created = true;
    HWND hwnd = user.Windows().Add(std::move(desktop));
    user.Windows().SetDesktop(hwnd);
    if (WindowClass* cls = user.Windows().Find(hwnd)->cls) ++cls->windowCount;
}

void LogWindowEvent(const Window& w, const char* op) {
    if (w.IsChild() || w.hwnd == User().Windows().Desktop()) return;
    Event event("window");
    event.Str("op", op).Int("hwnd", w.hwnd).Str("class", w.cls != nullptr ? ClassNameForLog(*w.cls) : "");
    if (!w.made.isDialog) {
        event.Null("template");
    } else if (w.made.name.empty()) {
        event.Int("template", w.made.number);
    } else {
        event.Str("template", w.made.name);
    }
    event.Int("owner", w.owner).Rect("rect", User().Windows().ScreenRect(w.hwnd));
    Sys().Log().Write(event);
}

void SendPaletteChanged(HWND realizingWindow) {
    const std::vector<HWND> topLevel = User().Windows().DesktopWindow().children;
    for (HWND h : topLevel) {
        if (User().Windows().Find(h) != nullptr) SendMessage(h, WM_PALETTECHANGED, realizingWindow, 0);
    }
}

}  // namespace platform::user

// ---- Flat API -------------------------------------------------------------------------------

using namespace platform;
using namespace platform::user;

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menu, HINSTANCE instance, void* param) {
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menu, instance, param);
}

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
    UserState& user = User();
    WindowManager& wm = user.Windows();
    TemplateRef made = std::move(user.nextTemplate);
    user.nextTemplate = TemplateRef{};

    WindowClass* cls = user.Classes().FindForWindow(className, instance);
    if (cls == nullptr) {
        std::string name = className == nullptr ? "(null)"
                           : IS_INTRESOURCE(className)
                               ? "#" + std::to_string(reinterpret_cast<std::uintptr_t>(className))
                               : std::string(className, base::BoundedLength(className, 255));
        Sys().Log().Error("CreateWindow: no window class \"" + name + "\"");
        return 0;
    }
    const bool child = (style & WS_CHILD) != 0;
    if (parent != 0 && wm.Find(parent) == nullptr) {
        Sys().Log().Error("CreateWindow: the parent " + std::to_string(parent) + " is not a window");
        return 0;
    }
    if (child && parent == 0) {
        Sys().Log().Error("CreateWindow: a child window needs a parent");
        return 0;
    }

    auto record = std::make_unique<Window>();
    record->task = user.Queue().Task();
    record->cls = cls;
    record->proc = cls->proc;
    record->instance = instance;
    record->style = style & ~WS_VISIBLE;
    // Overlapped windows always have a caption and clip their siblings, as in Windows.
    if ((style & (WS_CHILD | WS_POPUP)) == 0) record->style |= WS_CAPTION | WS_CLIPSIBLINGS;
    record->exStyle = exStyle;
    record->parent = child ? parent : wm.Desktop();
    if (!child && parent != 0) {
        HWND root = wm.Root(parent);
        record->owner = root == wm.Desktop() ? 0 : root;
    }
    record->id = menu;
    record->rect = InitialRect(style, x, y, width, height);
    record->client = ClientRectFor(record->rect, record->style, record->exStyle);
    record->normalRect = record->rect;
    record->extra.assign(static_cast<std::size_t>(cls->wndExtra), 0);
    record->made = std::move(made);
    HWND hwnd = wm.Add(std::move(record));
    if (hwnd == 0) {
        Sys().Log().Error("CreateWindow: no window handle is left");
        return 0;
    }
    ++cls->windowCount;
    wm.Link(*wm.Find(hwnd));
    if (!child) LogWindowEvent(*wm.Find(hwnd), "create");

    const RECT r = wm.Find(hwnd)->rect;
    CREATESTRUCT cs{param, instance, menu, parent, static_cast<INT>(r.bottom - r.top), static_cast<INT>(r.right - r.left),
                    r.top, r.left, static_cast<LONG>(style), windowName, className, exStyle};
    if (SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) == 0) {
        DestroyWindow(hwnd);
        return 0;
    }
    if (!IsWindow(hwnd)) return 0;
    if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return 0;
    }
    Window* w = wm.Find(hwnd);
    if (w == nullptr) return 0;
    w->created = true;
    SendSizeAndMove(hwnd);
    if ((style & WS_VISIBLE) != 0 && IsWindow(hwnd)) ShowWindow(hwnd, SW_SHOW);
    return IsWindow(hwnd) ? hwnd : 0;
}

BOOL DestroyWindow(HWND hwnd) {
    WindowManager& wm = User().Windows();
    Window* w = wm.Find(hwnd);
    if (w == nullptr) return FALSE;
    if (hwnd == wm.Desktop()) {
        Sys().Log().Error("DestroyWindow: the desktop cannot be destroyed");
        return FALSE;
    }
    DestroyTree(hwnd);
    return TRUE;
}
