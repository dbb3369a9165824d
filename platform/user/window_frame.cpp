// window_frame.cpp: frames from styles, the system metrics, frame hit tests and frame drawing.
// The metrics are those of a standard VGA setting: one-pixel borders, a 20-pixel caption (its
// lower border line included), 4-pixel sizing and dialog frames.
#include "platform/user/window_frame.h"

#include <algorithm>

#include "platform/api/gdi.h"
#include "platform/api/user.h"
#include "platform/core/system.h"
#include "platform/user/user_state.h"
#include "platform/user/window_manager.h"

namespace platform::user {

namespace {

constexpr int BORDER = 1;
constexpr int CAPTION = 20;
constexpr int FRAME = 4;
constexpr int DIALOG_FRAME = 4;
constexpr int CAPTION_BUTTON = 18;  // the system-menu box and the caption buttons are square

bool HasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

// Fills `outer` but for `hole`, as up to four bands, so that what the window drew in its client
// area stays.
void FillAround(HDC hdc, const RECT& outer, const RECT& hole, HBRUSH brush) {
    const RECT bands[] = {{outer.left, outer.top, outer.right, hole.top},
                          {outer.left, hole.bottom, outer.right, outer.bottom},
                          {outer.left, hole.top, hole.left, hole.bottom},
                          {hole.right, hole.top, outer.right, hole.bottom}};
    for (const RECT& band : bands) {
        if (band.right > band.left && band.bottom > band.top) FillRect(hdc, &band, brush);
    }
}

}  // namespace

FrameInsets FrameOf(DWORD style, DWORD exStyle) {
    int border = 0;
    if ((style & WS_THICKFRAME) != 0) {
        border = FRAME;
    } else if (((style & WS_DLGFRAME) != 0 && (style & WS_BORDER) == 0) || (exStyle & WS_EX_DLGMODALFRAME) != 0) {
        border = DIALOG_FRAME;
    } else if ((style & WS_BORDER) != 0) {
        border = BORDER;
    }
    FrameInsets f{border, border, border, border, 0};
    if (HasCaption(style)) {
        f.caption = CAPTION - BORDER;
        f.top += f.caption;
    }
    return f;
}

RECT ClientRectFor(const RECT& windowRect, DWORD style, DWORD exStyle) {
    FrameInsets f = FrameOf(style, exStyle);
    int left = windowRect.left + f.left;
    int top = windowRect.top + f.top;
    int right = std::max(left, windowRect.right - f.right);
    int bottom = std::max(top, windowRect.bottom - f.bottom);
    return RECT{static_cast<INT>(left), static_cast<INT>(top), static_cast<INT>(right), static_cast<INT>(bottom)};
}

int SystemMetric(int index) {
    const MachineConfig& config = Sys().Config();
    switch (index) {
        case SM_CXSCREEN: case SM_CXFULLSCREEN: return config.screenWidth;
        case SM_CYSCREEN: return config.screenHeight;
        case SM_CYFULLSCREEN: return config.screenHeight - CAPTION;
        case SM_CXVSCROLL: case SM_CYHSCROLL: return 17;
        case SM_CYCAPTION: return CAPTION;
        case SM_CXBORDER: case SM_CYBORDER: return BORDER;
        case SM_CXDLGFRAME: case SM_CYDLGFRAME: return DIALOG_FRAME;
        case SM_CXFRAME: case SM_CYFRAME: return FRAME;
        case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return 32;
        case SM_CYMENU: case SM_CXSIZE: case SM_CYSIZE: return CAPTION_BUTTON;
        case SM_MOUSEPRESENT: return 1;
        case SM_CXMIN: case SM_CXMINTRACK: return 100;
        case SM_CYMIN: case SM_CYMINTRACK: return CAPTION + 2 * FRAME - 1;
        default: return 0;
    }
}

int HitTestFrame(const Window& w, POINT screen) {
    const WindowManager& wm = User().Windows();
    RECT r = wm.ScreenRect(w.hwnd);
    RECT c = wm.ScreenClient(w.hwnd);
    auto inside = [&](const RECT& box) {
        return screen.x >= box.left && screen.x < box.right && screen.y >= box.top && screen.y < box.bottom;
    };
    if (!inside(r)) return HTNOWHERE;
    if (inside(c)) return HTCLIENT;
    FrameInsets f = FrameOf(w.style, w.exStyle);
    int frameTop = r.top + f.top - f.caption;
    if (f.caption > 0 && screen.y >= frameTop && screen.y < c.top) {
        if ((w.style & WS_SYSMENU) != 0 && screen.x < r.left + f.left + CAPTION_BUTTON) return HTSYSMENU;
        return HTCAPTION;
    }
    if ((w.style & WS_THICKFRAME) == 0) return HTBORDER;
    bool left = screen.x < c.left, right = screen.x >= c.right;
    bool top = screen.y < frameTop, bottom = screen.y >= c.bottom;
    if (top) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (bottom) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    return left ? HTLEFT : HTRIGHT;
}

void DrawFrame(const Window& w, bool active) {
    FrameInsets f = FrameOf(w.style, w.exStyle);
    if (f.top == 0 && f.left == 0) return;
    HWND hwnd = w.hwnd;
    RECT r;
    GetWindowRect(hwnd, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    const std::string title = w.text;
    const bool thick = (w.style & WS_THICKFRAME) != 0;
    HDC hdc = GetWindowDC(hwnd);
    if (hdc == 0) return;
    // The outer line, then the band inside it (a sizing or dialog frame's colour), then the caption.
    HBRUSH line = CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME));
    HBRUSH band = CreateSolidBrush(GetSysColor(thick ? (active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER) : COLOR_BTNFACE));
    RECT whole{0, 0, static_cast<INT>(width), static_cast<INT>(height)};
    // The client area as it was last placed: a style changed since (a sizing frame taken away)
    // leaves it where it was until the window is moved or sized, and the band fills the gap.
    RECT client{static_cast<INT>(w.client.left - w.rect.left), static_cast<INT>(w.client.top - w.rect.top),
                static_cast<INT>(w.client.right - w.rect.left), static_cast<INT>(w.client.bottom - w.rect.top)};
    FillAround(hdc, whole, client, line);
    RECT inner{static_cast<INT>(std::min(BORDER, f.left)), static_cast<INT>(std::min(BORDER, f.top)),
               static_cast<INT>(width - std::min(BORDER, f.right)), static_cast<INT>(height - std::min(BORDER, f.bottom))};
    if (client.left > BORDER) FillAround(hdc, inner, client, band);
    if (f.caption > 0) {
        RECT caption{static_cast<INT>(f.left), static_cast<INT>(f.top - f.caption), static_cast<INT>(width - f.right),
                     static_cast<INT>(f.top - BORDER)};
        HBRUSH fill = CreateSolidBrush(GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
        FillRect(hdc, &caption, fill);
        DeleteObject(fill);
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        // A caption is shown as it stands: '&' marks no mnemonic there ("Vellum & Quill").
        DrawText(hdc, title.c_str(), static_cast<int>(title.size()), &caption,
                 DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    DeleteObject(line);
    DeleteObject(band);
    ReleaseDC(hwnd, hdc);
}

}  // namespace platform::user
