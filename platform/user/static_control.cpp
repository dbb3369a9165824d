// static_control.cpp: the static procedure: hit testing, painting by kind, the font.
#include "platform/user/static_control.h"

#include "platform/api/gdi_dc.h"
#include "platform/api/user_geometry.h"
#include "platform/api/gdi_text.h"
#include "platform/api/user_input.h"
#include "platform/api/user_messages.h"
#include "platform/api/user_paint.h"
#include "platform/api/user_styles.h"
#include "platform/api/user_windows.h"

namespace platform::user {

namespace {

constexpr DWORD STATIC_KIND_MASK = 0x0F;

void DrawStaticText(HWND hwnd, HDC hdc, DWORD kind, const RECT& client) {
    char text[256];
    int length = GetWindowText(hwnd, text, sizeof text);
    if (length <= 0) return;
    UINT format = kind == SS_CENTER ? DT_CENTER : kind == SS_RIGHT ? DT_RIGHT : DT_LEFT;
    if ((static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & SS_NOPREFIX) != 0) format |= DT_NOPREFIX;
    HFONT font = GetWindowWord(hwnd, STATIC_FONT_OFFSET);
    HGDIOBJ oldFont = font != 0 ? SelectObject(hdc, font) : 0;
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    RECT box = client;
    ::DrawText(hdc, text, length, &box, format);
    if (oldFont != 0) SelectObject(hdc, oldFont);
}

void FillWith(HDC hdc, const RECT& client, int colour) {
    HBRUSH brush = CreateSolidBrush(GetSysColor(colour));
    if (brush == 0) return;
    FillRect(hdc, &client, brush);
    DeleteObject(brush);
}

LRESULT OnPaint(HWND hwnd) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(hwnd, &paint);
    if (hdc != 0) {
        RECT client;
        GetClientRect(hwnd, &client);
        DWORD kind = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & STATIC_KIND_MASK;
        switch (kind) {
            case SS_LEFT:
            case SS_CENTER:
            case SS_RIGHT:
            case SS_SIMPLE:
            case SS_LEFTNOWORDWRAP: DrawStaticText(hwnd, hdc, kind, client); break;
            case SS_BLACKRECT:
            case SS_BLACKFRAME: FillWith(hdc, client, COLOR_WINDOWFRAME); break;
            case SS_GRAYRECT:
            case SS_GRAYFRAME: FillWith(hdc, client, COLOR_BTNSHADOW); break;
            case SS_WHITERECT:
            case SS_WHITEFRAME: FillWith(hdc, client, COLOR_WINDOW); break;
            default: break;  // SS_USERITEM and icons draw nothing
        }
    }
    EndPaint(hwnd, &paint);
    return 0;
}

}  // namespace

LRESULT StaticWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCHITTEST: return HTTRANSPARENT;
        case WM_PAINT: return OnPaint(hwnd);
        case WM_SETTEXT: {
            LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
            InvalidateRect(hwnd, nullptr, TRUE);
            return result;
        }
        case WM_SETFONT:
            SetWindowWord(hwnd, STATIC_FONT_OFFSET, wParam);
            if (LOWORD(static_cast<DWORD>(lParam)) != 0) InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case WM_GETFONT: return GetWindowWord(hwnd, STATIC_FONT_OFFSET);
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace platform::user
