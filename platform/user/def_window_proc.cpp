// def_window_proc.cpp: DefWindowProc, the default handling of every message: text, frames and
// their hit tests, erasing with the class brush, closing, the window-state system commands, and
// WM_MOVE/WM_SIZE after a position change. The input code handles input messages first.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/api/gdi.h"
#include "platform/api/user.h"
#include "platform/base/bounded_copy.h"
#include "platform/user/input_hooks.h"
#include "platform/user/user_state.h"
#include "platform/user/visible_region.h"
#include "platform/user/window_class.h"
#include "platform/user/window_frame.h"
#include "platform/user/window_manager.h"

using namespace platform;
using namespace platform::user;

namespace {

// Window text is kept up to this length; a longer text is cut, as an edit control's limit would.
constexpr std::size_t MAX_WINDOW_TEXT = 32767;

void StoreText(HWND hwnd, LPCSTR text) {
    Window* w = User().Windows().Find(hwnd);
    if (w == nullptr) return;
    w->text.assign(text == nullptr ? "" : text, base::BoundedLength(text, MAX_WINDOW_TEXT));
    if ((w->style & WS_CAPTION) == WS_CAPTION && IsShownOnScreen(hwnd)) DrawFrame(*w, w->captionActive);
}

LRESULT CopyText(HWND hwnd, WPARAM size, LPARAM buffer) {
    const Window* w = User().Windows().Find(hwnd);
    char* out = reinterpret_cast<char*>(buffer);
    if (w == nullptr || out == nullptr || size == 0) return 0;
    base::CopyBounded(out, size, w->text);
    return static_cast<LRESULT>(std::strlen(out));
}

// A class background of COLOR_x + 1 is that system colour; anything else is a brush handle.
LRESULT Erase(HWND hwnd, HDC hdc) {
    const Window* w = User().Windows().Find(hwnd);
    if (w == nullptr || w->cls == nullptr || w->cls->background == 0 || hdc == 0) return 0;
    RECT client;
    GetClientRect(hwnd, &client);
    const HBRUSH background = w->cls->background;
    if (background <= COLOR_MAX + 1) {
        HBRUSH brush = CreateSolidBrush(GetSysColor(background - 1));
        FillRect(hdc, &client, brush);
        DeleteObject(brush);
    } else {
        FillRect(hdc, &client, background);
    }
    return 1;
}

LRESULT SystemCommand(HWND hwnd, WPARAM wParam) {
    switch (wParam & 0xFFF0) {
        case SC_CLOSE: SendMessage(hwnd, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
        case SC_MAXIMIZE: ShowWindow(hwnd, SW_MAXIMIZE); break;
        case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
        default: break;
    }
    return 0;
}

void AfterPositionChange(HWND hwnd, const WINDOWPOS* pos) {
    const Window* w = User().Windows().Find(hwnd);
    if (w == nullptr || pos == nullptr) return;
    const RECT c = w->client;
    if ((pos->flags & SWP_NOMOVE) == 0) {
        SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(c.left), static_cast<WORD>(c.top)));
    }
    if ((pos->flags & SWP_NOSIZE) == 0 && (w = User().Windows().Find(hwnd)) != nullptr) {
        const WPARAM kind = (w->style & WS_MINIMIZE) != 0 ? SIZE_MINIMIZED
                            : (w->style & WS_MAXIMIZE) != 0 ? SIZE_MAXIMIZED
                                                             : SIZE_RESTORED;
        SendMessage(hwnd, WM_SIZE, kind,
                    MAKELPARAM(static_cast<WORD>(w->client.right - w->client.left),
                               static_cast<WORD>(w->client.bottom - w->client.top)));
    }
}

}  // namespace

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT handled = 0;
    if (DefaultInputHandling(hwnd, message, wParam, lParam, handled)) return handled;
    Window* w = User().Windows().Find(hwnd);
    if (w == nullptr) return 0;
    switch (message) {
        case WM_NCCREATE: {
            const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
            if (cs != nullptr) StoreText(hwnd, cs->lpszName);
            return TRUE;
        }
        case WM_SETTEXT: StoreText(hwnd, reinterpret_cast<LPCSTR>(lParam)); return TRUE;
        case WM_GETTEXT: return CopyText(hwnd, wParam, lParam);
        case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
        case WM_NCHITTEST: {
            // Screen coordinates: signed words, since a window may stand partly off the screen.
            const POINT pt{static_cast<INT>(static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam)))),
                           static_cast<INT>(static_cast<std::int16_t>(HIWORD(static_cast<DWORD>(lParam))))};
            return HitTestFrame(*w, pt);
        }
        case WM_NCACTIVATE:
            w->captionActive = wParam != 0;
            if (IsShownOnScreen(hwnd)) DrawFrame(*w, w->captionActive);
            return TRUE;
        case WM_NCPAINT:
            if (IsShownOnScreen(hwnd)) DrawFrame(*w, w->captionActive);
            return 0;
        case WM_ERASEBKGND: return Erase(hwnd, static_cast<HDC>(wParam));
        case WM_PAINT: {
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_CLOSE: DestroyWindow(hwnd); return 0;
        case WM_SYSCOMMAND: return SystemCommand(hwnd, wParam);
        case WM_WINDOWPOSCHANGED: AfterPositionChange(hwnd, reinterpret_cast<const WINDOWPOS*>(lParam)); return 0;
        default: return 0;
    }
}
