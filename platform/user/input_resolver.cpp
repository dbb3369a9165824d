// input_resolver.cpp: turning injected input into messages as it is taken, in order.
// One input event is resolved at a time, and only when no resolved message the taker admits
// waits, so the capture or focus that an earlier message set decides where the next input goes,
// as in Windows.
// Mouse: the cursor moves; without a capture the window under the point is found (WM_NCHITTEST),
// a press activates its top-level window, and it gets WM_SETCURSOR; then a client message (client
// coordinates) or a non-client one (the hit code, screen coordinates). Keys go to the focus (or,
// with none, the active window); system commands to the active window. A caption drag in progress
// takes the mouse input itself (input_caption_drag.cpp).
#include <algorithm>

#include "platform/api/user_geometry.h"
#include "platform/api/user_input.h"
#include "platform/api/user_windows.h"
#include "platform/user/input.h"
#include "platform/user/input_state.h"
#include "platform/user/message_queue.h"
#include "platform/user/user_state.h"
#include "platform/user/window_manager.h"

namespace platform::user {

namespace {

// A resolved input message waits for its window's task like a posted one; a runaway injector
// is refused at the input queue already, so this only guards against a resolver bug.
constexpr std::size_t MAX_READY = 10000;

struct MouseMessages {
    UINT down;
    UINT up;
    UINT ncDown;
    UINT ncUp;
    WPARAM mask;
};

MouseMessages MessagesOf(MouseButton button) {
    switch (button) {
        case MouseButton::Right: return {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_NCRBUTTONDOWN, WM_NCRBUTTONUP, MK_RBUTTON};
        case MouseButton::Middle: return {WM_MBUTTONDOWN, WM_MBUTTONUP, 0, 0, MK_MBUTTON};
        default: return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, MK_LBUTTON};
    }
}

LPARAM PointParam(POINT pt) { return MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y)); }

void Ready(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, const InputEvent& event) {
    InputState& input = User().Input();
    if (hwnd == 0 || message == 0 || input.ready.size() >= MAX_READY) return;
    input.ready.push_back(MSG{hwnd, message, wParam, lParam, event.time, input.cursorPos});
}

WPARAM MouseKeys(const InputState& input) {
    WPARAM keys = input.buttons;
    if (input.keysDown.count(VK_SHIFT) != 0) keys |= MK_SHIFT;
    if (input.keysDown.count(VK_CONTROL) != 0) keys |= MK_CONTROL;
    return keys;
}

// Which mouse message the event is, over the client area or over the frame.
UINT MouseMessageOf(const InputEvent& event, bool client) {
    MouseMessages m = MessagesOf(event.button);
    switch (event.kind) {
        case InputKind::ButtonDown: return client ? m.down : m.ncDown;
        case InputKind::ButtonUp: return client ? m.up : m.ncUp;
        default: return client ? WM_MOUSEMOVE : WM_NCMOUSEMOVE;
    }
}

void UpdateButtons(InputState& input, const InputEvent& event) {
    WPARAM mask = MessagesOf(event.button).mask;
    if (event.kind == InputKind::ButtonDown) input.buttons |= mask;
    if (event.kind == InputKind::ButtonUp) input.buttons &= ~mask;
}

void ActivateOnPress(HWND target) {
    HWND top = User().Windows().Root(target);
    InputState& input = User().Input();
    if (top == 0 || top == User().Windows().Desktop() || top == input.active || !CanActivate(top)) return;
    input.clickActivating = true;
    Activate(top);
    User().Input().clickActivating = false;
}

void ResolveMouse(const InputEvent& event) {
    InputState& input = User().Input();
    input.cursorPos = ClampToScreen(event.pt);
    UpdateButtons(input, event);
    if (CaptionDragTakes(event)) return;

    HWND target = input.capture;
    int hit = HTCLIENT;
    if (target == 0) {
        HitResult found = HitTestScreen(input.cursorPos);
        target = found.hwnd;
        hit = found.hit;
        // As in Windows, a press activates first; WM_SETCURSOR comes just before the mouse message.
        if (event.kind == InputKind::ButtonDown) ActivateOnPress(target);
        if (!IsWindow(target)) return;
        UINT message = MouseMessageOf(event, hit == HTCLIENT);
        SendMessage(target, WM_SETCURSOR, target, MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
        if (!IsWindow(target) || hit == HTERROR || hit == HTNOWHERE) return;
    }
    bool client = hit == HTCLIENT;
    POINT pt = input.cursorPos;
    if (client) ScreenToClient(target, &pt);
    Ready(target, MouseMessageOf(event, client), client ? MouseKeys(input) : static_cast<WPARAM>(hit),
          PointParam(pt), event);
}

// Key-message lParam: repeat count 1, the Alt context bit, and for a release the previous-state
// and transition bits.
LPARAM KeyParam(const InputEvent& event, bool up) {
    DWORD bits = 1;
    if (event.alt) bits |= 0x20000000;
    if (up) bits |= 0xC0000000;
    return static_cast<LPARAM>(bits);
}

void TrackKey(InputState& input, const InputEvent& event, bool up) {
    if (up) {
        input.keysDown.erase(event.key);
        return;
    }
    input.keysDown.insert(event.key);
    input.altAlone = event.key == VK_MENU;
}

void ResolveKey(const InputEvent& event) {
    InputState& input = User().Input();
    const bool up = event.kind == InputKind::KeyUp;
    TrackKey(input, event, up);
    HWND target = input.focus != 0 ? input.focus : input.active;
    // Without a focus, Windows hands keys to the active window as system keys.
    bool system = event.alt || input.focus == 0;
    UINT message = up ? (system ? WM_SYSKEYUP : WM_KEYUP) : (system ? WM_SYSKEYDOWN : WM_KEYDOWN);
    Ready(target, message, event.key, KeyParam(event, up), event);
}

void Resolve(const InputEvent& event) {
    switch (event.kind) {
        case InputKind::MouseMove:
        case InputKind::ButtonDown:
        case InputKind::ButtonUp: ResolveMouse(event); break;
        case InputKind::KeyDown:
        case InputKind::KeyUp: ResolveKey(event); break;
        case InputKind::SysCommand:
            Ready(User().Input().active, WM_SYSCOMMAND, event.command, event.commandParam, event);
            break;
    }
}

bool Admits(const MSG& msg, HWND filter, UINT filterMin, UINT filterMax) {
    return (filter == 0 || msg.hwnd == filter) && InFilter(msg.message, filterMin, filterMax);
}

}  // namespace

bool PeekInput(HWND filter, UINT filterMin, UINT filterMax, bool remove, MSG& out) {
    InputState& input = User().Input();
    std::deque<InputEvent>& pending = User().Queue().Input();
    for (;;) {
        auto it = std::find_if(input.ready.begin(), input.ready.end(),
                               [&](const MSG& m) { return Admits(m, filter, filterMin, filterMax); });
        if (it != input.ready.end()) {
            out = *it;
            if (remove) input.ready.erase(it);
            return true;
        }
        if (pending.empty()) return false;
        InputEvent event = pending.front();
        pending.pop_front();
        Resolve(event);
    }
}

}  // namespace platform::user
