// button_control.cpp: the button procedure, one handler a message.
#include "platform/user/button_control.h"

#include "platform/api/gdi_dc.h"
#include "platform/api/gdi_rect.h"
#include "platform/api/gdi_text.h"
#include "platform/api/user_dialogs.h"
#include "platform/api/user_geometry.h"
#include "platform/api/user_input.h"
#include "platform/api/user_messages.h"
#include "platform/api/user_paint.h"
#include "platform/api/user_styles.h"
#include "platform/api/user_windows.h"
#include "platform/user/input_hooks.h"

namespace platform::user {

namespace {

// The mouse (or the space bar) pressed the button and has not let go yet.
constexpr WORD BST_TRACKING = 0x0100;
constexpr DWORD BUTTON_KIND_MASK = 0x0F;

WORD StateOf(HWND hwnd) { return GetWindowWord(hwnd, BUTTON_STATE_OFFSET); }
void SetState(HWND hwnd, WORD state) { SetWindowWord(hwnd, BUTTON_STATE_OFFSET, state); }

bool IsOwnerDrawn(HWND hwnd) {
    return (static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & BUTTON_KIND_MASK) == BS_OWNERDRAW;
}

void AskOwnerToDraw(HWND hwnd, HDC hdc, UINT action) {
    HWND parent = GetParent(hwnd);
    if (parent == 0) return;
    WORD state = StateOf(hwnd);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    item.itemAction = action;
    if ((state & BST_PUSHED) != 0) item.itemState |= ODS_SELECTED;
    if ((state & BST_FOCUS) != 0) item.itemState |= ODS_FOCUS;
    if (!IsWindowEnabled(hwnd)) item.itemState |= ODS_DISABLED;
    item.hwndItem = hwnd;
    item.hDC = hdc;
    GetClientRect(hwnd, &item.rcItem);
    SendMessage(parent, WM_DRAWITEM, static_cast<WPARAM>(item.CtlID), reinterpret_cast<LPARAM>(&item));
}

void DrawPushButton(HWND hwnd, HDC hdc) {
    RECT r;
    GetClientRect(hwnd, &r);
    bool pushed = (StateOf(hwnd) & BST_PUSHED) != 0;
    HGDIOBJ oldBrush = SelectObject(hdc, GetStockObject(BLACK_BRUSH));
    PatBlt(hdc, r.left, r.top, r.right - r.left, r.bottom - r.top, BLACKNESS);
    SelectObject(hdc, oldBrush);
    RECT face{static_cast<INT>(r.left + 1), static_cast<INT>(r.top + 1), static_cast<INT>(r.right - 1),
              static_cast<INT>(r.bottom - 1)};
    HBRUSH faceBrush = CreateSolidBrush(GetSysColor(pushed ? COLOR_BTNSHADOW : COLOR_BTNFACE));
    if (faceBrush != 0) {
        FillRect(hdc, &face, faceBrush);
        DeleteObject(faceBrush);
    }
    char text[256];
    int length = GetWindowText(hwnd, text, sizeof text);
    if (length <= 0) return;
    HFONT font = GetWindowWord(hwnd, BUTTON_FONT_OFFSET);
    HGDIOBJ oldFont = font != 0 ? SelectObject(hdc, font) : 0;
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    DrawText(hdc, text, length, &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (oldFont != 0) SelectObject(hdc, oldFont);
}

void Draw(HWND hwnd, HDC hdc, UINT action) {
    if (IsOwnerDrawn(hwnd)) {
        AskOwnerToDraw(hwnd, hdc, action);
    } else {
        DrawPushButton(hwnd, hdc);
    }
}

// A change of highlight or focus is drawn at once, as the user sees it happen.
void DrawNow(HWND hwnd, UINT action) {
    if (!IsWindowVisible(hwnd)) return;
    HDC hdc = GetDC(hwnd);
    if (hdc == 0) return;
    Draw(hwnd, hdc, action);
    ReleaseDC(hwnd, hdc);
}

void SetHighlight(HWND hwnd, bool on) {
    WORD state = StateOf(hwnd);
    if (((state & BST_PUSHED) != 0) == on) return;
    SetState(hwnd, on ? (state | BST_PUSHED) : (state & ~BST_PUSHED));
    DrawNow(hwnd, ODA_SELECT);
}

bool IsInside(HWND hwnd, LPARAM lParam) {
    RECT r;
    GetClientRect(hwnd, &r);
    POINT pt{static_cast<INT>(LOWORD(static_cast<DWORD>(lParam))), static_cast<INT>(HIWORD(static_cast<DWORD>(lParam)))};
    return PtInRect(&r, pt) != FALSE;
}

void BeginPress(HWND hwnd) {
    SetState(hwnd, StateOf(hwnd) | BST_TRACKING);
    SetHighlight(hwnd, true);
}

// The press ends: a release while highlighted is a click.
void EndPress(HWND hwnd, bool click) {
    WORD state = StateOf(hwnd);
    if ((state & BST_TRACKING) == 0) return;
    bool highlighted = (state & BST_PUSHED) != 0;
    SetState(hwnd, state & ~BST_TRACKING);
    SetHighlight(hwnd, false);
    if (!click || !highlighted || !IsWindow(hwnd)) return;
    HWND parent = GetParent(hwnd);
    if (parent != 0) {
        SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(hwnd)), MAKELPARAM(hwnd, BN_CLICKED));
    }
}

LRESULT OnPaint(HWND hwnd) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(hwnd, &paint);
    if (hdc != 0) Draw(hwnd, hdc, ODA_DRAWENTIRE);
    EndPaint(hwnd, &paint);
    return 0;
}

LRESULT OnButtonDown(HWND hwnd) {
    SetCapture(hwnd);
    if (GetFocus() != hwnd) SetFocus(hwnd);
    if (IsWindow(hwnd)) BeginPress(hwnd);
    return 0;
}

LRESULT OnMouseMove(HWND hwnd, LPARAM lParam) {
    if ((StateOf(hwnd) & BST_TRACKING) != 0 && GetCapture() == hwnd) SetHighlight(hwnd, IsInside(hwnd, lParam));
    return 0;
}

LRESULT OnButtonUp(HWND hwnd, LPARAM lParam) {
    bool tracking = (StateOf(hwnd) & BST_TRACKING) != 0;
    if (GetCapture() == hwnd) ReleaseCapture();
    if (tracking) {
        if (!IsInside(hwnd, lParam)) SetHighlight(hwnd, false);
        EndPress(hwnd, true);
    }
    return 0;
}

LRESULT OnFocus(HWND hwnd, bool gained) {
    WORD state = StateOf(hwnd);
    SetState(hwnd, gained ? (state | BST_FOCUS) : (state & ~BST_FOCUS));
    if (!gained) {
        // Losing the focus in the middle of a press cancels it.
        if (GetCapture() == hwnd) ReleaseCapture();
        EndPress(hwnd, false);
    }
    if (IsWindow(hwnd)) DrawNow(hwnd, ODA_FOCUS);
    return 0;
}

}  // namespace

LRESULT ButtonWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: return OnPaint(hwnd);
        case WM_ERASEBKGND:
            // An owner-drawn button is painted whole by its owner.
            if (IsOwnerDrawn(hwnd)) return TRUE;
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: return OnButtonDown(hwnd);
        case WM_MOUSEMOVE: return OnMouseMove(hwnd, lParam);
        case WM_LBUTTONUP: return OnButtonUp(hwnd, lParam);
        case WM_CANCELMODE:
            if (GetCapture() == hwnd) ReleaseCapture();
            EndPress(hwnd, false);
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_SPACE && (StateOf(hwnd) & BST_TRACKING) == 0) BeginPress(hwnd);
            return 0;
        case WM_KEYUP:
            if (wParam == VK_SPACE && GetCapture() != hwnd) EndPress(hwnd, true);
            return 0;
        case WM_SETFOCUS: return OnFocus(hwnd, true);
        case WM_KILLFOCUS: return OnFocus(hwnd, false);
        case WM_ENABLE:
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_SETTEXT: {
            LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
            InvalidateRect(hwnd, nullptr, FALSE);
            return result;
        }
        case WM_SETFONT:
            SetWindowWord(hwnd, BUTTON_FONT_OFFSET, wParam);
            if (LOWORD(static_cast<DWORD>(lParam)) != 0) InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_GETFONT: return GetWindowWord(hwnd, BUTTON_FONT_OFFSET);
        case BM_GETSTATE: return StateOf(hwnd) & (BST_CHECKED | BST_PUSHED | BST_FOCUS);
        case BM_SETSTATE: SetHighlight(hwnd, wParam != 0); return 0;
        case BM_GETCHECK: return StateOf(hwnd) & BST_CHECKED;
        case BM_SETCHECK: {
            WORD state = StateOf(hwnd);
            SetState(hwnd, wParam != 0 ? (state | BST_CHECKED) : (state & ~BST_CHECKED));
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        }
        case BM_SETSTYLE: {
            DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
            SetWindowLong(hwnd, GWL_STYLE, (style & ~BUTTON_KIND_MASK) | (wParam & BUTTON_KIND_MASK));
            if (LOWORD(static_cast<DWORD>(lParam)) != 0) InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        }
        default: break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace platform::user
