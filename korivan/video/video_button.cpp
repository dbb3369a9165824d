// video_button.cpp: ODVIDEOBUTTONPROC over the system button's procedure (buttonBaseProc), which
// captures the mouse and reports the click to the video panel. Pressing the unchosen choice
// button lights it and darkens its partner at once; dragging out puts both back; a switch shows
// its other face while held. The keyboard is ignored and the button is never erased.
#include "korivan/video/video_button.h"

#include "korivan/host/library_state.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel_memory.h"
#include "platform/api/user.h"

namespace {

struct ButtonState {
    WORD current;
    WORD inside;
    WORD outside;
};

ButtonState* LockState(HWND button) {
    auto block = static_cast<HGLOBAL>(GetProp(button, VIDEO_BUTTON_PROP));
    return block != 0 ? static_cast<ButtonState*>(GlobalLock(block)) : nullptr;
}

void UnlockState(HWND button) { GlobalUnlock(static_cast<HGLOBAL>(GetProp(button, VIDEO_BUTTON_PROP))); }

bool IsSwitch(HWND button) {
    auto id = static_cast<WORD>(GetDlgCtrlID(button));
    return id == FULL_SCREEN_ID || id == SOUND_ID;
}

void SetPartner(HWND button, WORD state) {
    WORD partner = GetDlgCtrlID(button) == RIGHT_CHOICE_ID ? LEFT_CHOICE_ID : RIGHT_CHOICE_ID;
    SendMessage(GetDlgItem(GetParent(button), partner), VBM_SETSTATE, state, 0);
}

LRESULT CallBase(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC base = Library().buttonBaseProc;
    return base != nullptr ? CallWindowProc(base, button, message, wParam, lParam)
                           : DefWindowProc(button, message, wParam, lParam);
}

void OnCreate(HWND button) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(ButtonState));
    if (block != 0) SetProp(button, VIDEO_BUTTON_PROP, block);
}

void OnDestroy(HWND button) {
    if (HGLOBAL block = RemoveProp(button, VIDEO_BUTTON_PROP); block != 0) GlobalFree(block);
}

void OnPress(HWND button) {
    ButtonState* state = LockState(button);
    if (state == nullptr) return;
    WORD old = state->current;
    WORD pressed = old | VBS_PRESSED;
    bool flips = (pressed & VBS_OFF) != 0 || IsSwitch(button);
    if (flips) {
        if ((pressed & VBS_OFF) != 0)
            pressed = static_cast<WORD>((pressed & ~VBS_OFF) | VBS_ON);
        else if ((pressed & VBS_ON) != 0)
            pressed = static_cast<WORD>((pressed & ~VBS_ON) | VBS_OFF);
    }
    state->current = state->inside = pressed;
    state->outside = old;
    UnlockState(button);
    if (flips && !IsSwitch(button)) SetPartner(button, VBS_OFF);
}

void OnMove(HWND button, LPARAM lParam) {
    if (GetCapture() != button) return;
    ButtonState* state = LockState(button);
    if (state == nullptr) return;
    RECT client{};
    GetClientRect(button, &client);
    DWORD at = static_cast<DWORD>(lParam);
    POINT point{static_cast<INT>(LOWORD(at)), static_cast<INT>(HIWORD(at))};
    WORD next = PtInRect(&client, point) ? state->inside : state->outside;
    bool changed = next != state->current;
    bool bothOn = (state->inside & VBS_ON) != 0 && (state->outside & VBS_ON) != 0;
    if (changed) state->current = next;
    UnlockState(button);
    // The system button redraws this one as its highlight changes; only the partner is told.
    if (changed && !bothOn && !IsSwitch(button)) SetPartner(button, (next & VBS_ON) != 0 ? VBS_OFF : VBS_ON);
}

LRESULT OnRelease(HWND button, WPARAM wParam, LPARAM lParam) {
    if (ButtonState* state = LockState(button); state != nullptr) {
        state->current &= static_cast<WORD>(~VBS_PRESSED);
        UnlockState(button);
    }
    LRESULT result = CallBase(button, WM_LBUTTONUP, wParam, lParam);
    // The click may have removed the video panel, and the button with it.
    if (IsWindow(button)) {
        if (HWND owner = GetParent(GetParent(button)); owner != 0) SetFocus(owner);
    }
    return result;
}

LRESULT GetState(HWND button) {
    ButtonState* state = LockState(button);
    if (state == nullptr) return 0;
    WORD current = state->current;
    UnlockState(button);
    return current;
}

LRESULT SetState(HWND button, WPARAM wParam) {
    auto next = static_cast<WORD>(wParam);
    if (ButtonState* state = LockState(button); state != nullptr) {
        state->current = state->inside = state->outside = next;
        UnlockState(button);
    }
    InvalidateRect(button, nullptr, FALSE);
    return next;
}

}  // namespace

LRESULT ODVIDEOBUTTONPROC(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: OnCreate(button); break;
        case WM_NCDESTROY: OnDestroy(button); break;
        case WM_ERASEBKGND:
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR: return 1;
        case WM_LBUTTONDOWN: OnPress(button); break;
        case WM_MOUSEMOVE: OnMove(button, lParam); break;
        case WM_LBUTTONUP: return OnRelease(button, wParam, lParam);
        case VBM_GETSTATE: return GetState(button);
        case VBM_SETSTATE: return SetState(button, wParam);
        default: break;
    }
    return CallBase(button, message, wParam, lParam);
}
