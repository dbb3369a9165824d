// paint_api.cpp: the flat painting calls: invalid areas, WM_PAINT now, and window DCs.
#include "platform/api/user.h"
#include "platform/user/painting.h"
#include "platform/user/user_state.h"
#include "platform/user/window_manager.h"

using namespace platform;
using namespace platform::user;

void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    if (hwnd == 0) {
        InvalidateEverything(erase != FALSE);
        return;
    }
    InvalidateClient(hwnd, rect, erase != FALSE);
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase) {
    const Window* w = User().Windows().Find(hwnd);
    const bool invalid = w != nullptr && w->hasUpdate;
    if (rect != nullptr) *rect = invalid ? w->updateRect : RECT{0, 0, 0, 0};
    if (invalid && erase && w->eraseNeeded) {
        HDC hdc = GetDC(hwnd);
        if (hdc != 0) {
            SendMessage(hwnd, WM_ERASEBKGND, hdc, 0);
            ReleaseDC(hwnd, hdc);
        }
        if (Window* again = User().Windows().Find(hwnd)) again->eraseNeeded = false;
    }
    return invalid ? TRUE : FALSE;
}

void UpdateWindow(HWND hwnd) { UpdateNow(hwnd); }

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) { return BeginPaintFor(hwnd, paint); }

void EndPaint(HWND hwnd, const PAINTSTRUCT* paint) { EndPaintFor(hwnd, paint); }

HDC GetDC(HWND hwnd) {
    if (hwnd == 0) return OpenDCFor(GetDesktopWindow(), true);
    if (User().Windows().Find(hwnd) == nullptr) return 0;
    return OpenDCFor(hwnd, false);
}

HDC GetWindowDC(HWND hwnd) {
    if (hwnd == 0) return OpenDCFor(GetDesktopWindow(), true);
    if (User().Windows().Find(hwnd) == nullptr) return 0;
    return OpenDCFor(hwnd, true);
}

int ReleaseDC(HWND hwnd, HDC hdc) {
    if (hwnd == 0) hwnd = GetDesktopWindow();
    return ReleaseDCFor(hwnd, hdc) ? 1 : 0;
}
