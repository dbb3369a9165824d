// button_control.cpp: the button procedure, one handler a message.
#include "platform/user/button_control.h"

#include <algorithm>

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

RECT Box(int left, int top, int right, int bottom) {
    return RECT{static_cast<INT>(left), static_cast<INT>(top), static_cast<INT>(right), static_cast<INT>(bottom)};
}

void FillWith(HDC hdc, HBRUSH brush, int left, int top, int right, int bottom) {
    RECT r = Box(left, top, right, bottom);
    if (brush != 0 && right > left && bottom > top) FillRect(hdc, &r, brush);
}

// Brushes of the system colours a push button is drawn with, made for one drawing.
class ButtonBrushes {
public:
    ButtonBrushes()
        : frame(CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME))),
          face(CreateSolidBrush(GetSysColor(COLOR_BTNFACE))),
          shadow(CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW))),
          highlight(CreateSolidBrush(GetSysColor(COLOR_BTNHIGHLIGHT))),
          text(CreateSolidBrush(GetSysColor(COLOR_BTNTEXT))) {}
    ~ButtonBrushes() {
        for (HBRUSH b : {frame, face, shadow, highlight, text}) {
            if (b != 0) DeleteObject(b);
        }
    }
    ButtonBrushes(const ButtonBrushes&) = delete;
    ButtonBrushes& operator=(const ButtonBrushes&) = delete;

    HBRUSH frame, face, shadow, highlight, text;
};

// The black border with its corners cut, as rounded as a few pixels allow; a default button's
// is two pixels thick. Answers the face inside it.
RECT DrawButtonBorder(HDC hdc, const ButtonBrushes& brushes, const RECT& r, int thickness) {
    FillWith(hdc, brushes.frame, r.left + 1, r.top, r.right - 1, r.top + thickness);
    FillWith(hdc, brushes.frame, r.left + 1, r.bottom - thickness, r.right - 1, r.bottom);
    FillWith(hdc, brushes.frame, r.left, r.top + 1, r.left + thickness, r.bottom - 1);
    FillWith(hdc, brushes.frame, r.right - thickness, r.top + 1, r.right, r.bottom - 1);
    return Box(r.left + thickness, r.top + thickness, r.right - thickness, r.bottom - thickness);
}

// Raised: two lines of highlight at the top and left, two of shadow at the bottom and right,
// stepped where they meet. Pressed: one line of shadow at the top and left, the face sunk.
void DrawButtonFace(HDC hdc, const ButtonBrushes& brushes, const RECT& f, bool pushed) {
    FillWith(hdc, brushes.face, f.left, f.top, f.right, f.bottom);
    if (pushed) {
        FillWith(hdc, brushes.shadow, f.left, f.top, f.right, f.top + 1);
        FillWith(hdc, brushes.shadow, f.left, f.top, f.left + 1, f.bottom);
        return;
    }
    for (int line = 0; line < 2; ++line) {
        FillWith(hdc, brushes.highlight, f.left, f.top + line, f.right - 1 - line, f.top + line + 1);
        FillWith(hdc, brushes.highlight, f.left + line, f.top, f.left + line + 1, f.bottom - 1 - line);
        FillWith(hdc, brushes.shadow, f.left + line, f.bottom - 1 - line, f.right, f.bottom - line);
        FillWith(hdc, brushes.shadow, f.right - 1 - line, f.top + line, f.right - line, f.bottom);
    }
}

// Every other pixel of the rectangle's edge, as a focus rectangle is drawn.
void DrawDottedFrame(HDC hdc, HBRUSH brush, const RECT& r) {
    for (int x = r.left; x < r.right; x += 2) {
        FillWith(hdc, brush, x, r.top, x + 1, r.top + 1);
        FillWith(hdc, brush, x, r.bottom - 1, x + 1, r.bottom);
    }
    for (int y = r.top; y < r.bottom; y += 2) {
        FillWith(hdc, brush, r.left, y, r.left + 1, y + 1);
        FillWith(hdc, brush, r.right - 1, y, r.right, y + 1);
    }
}

void DrawPushButton(HWND hwnd, HDC hdc) {
    RECT r;
    GetClientRect(hwnd, &r);
    const WORD state = StateOf(hwnd);
    const bool pushed = (state & BST_PUSHED) != 0;
    const bool isDefault = (static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & BUTTON_KIND_MASK) == BS_DEFPUSHBUTTON;
    ButtonBrushes brushes;
    RECT face = DrawButtonBorder(hdc, brushes, r, isDefault ? 2 : 1);
    DrawButtonFace(hdc, brushes, face, pushed);

    char text[256];
    int length = GetWindowText(hwnd, text, sizeof text);
    if (length <= 0) return;
    if (pushed) OffsetRect(&face, 1, 1);
    HFONT font = GetWindowWord(hwnd, BUTTON_FONT_OFFSET);
    HGDIOBJ oldFont = font != 0 ? SelectObject(hdc, font) : 0;
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    DrawText(hdc, text, length, &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if ((state & BST_FOCUS) != 0) {
        SIZE extent{};
        GetTextExtentPoint(hdc, text, length, &extent);
        const int left = face.left + (face.right - face.left - extent.cx) / 2;
        const int top = face.top + (face.bottom - face.top - extent.cy) / 2;
        RECT around = Box(std::max<int>(left - 2, face.left + 2), std::max<int>(top, face.top + 2),
                          std::min<int>(left + extent.cx + 2, face.right - 2), std::min<int>(top + extent.cy, face.bottom - 2));
        DrawDottedFrame(hdc, brushes.text, around);
    }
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
