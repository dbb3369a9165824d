// input_state.h: the input state of one machine: where the cursor is and what it shows, which
// window holds the capture, the focus and the activation, which buttons and keys are down, the
// input already turned into messages, and a caption drag in progress.
// Invariants: capture, focus, active and the dragged window are 0 or live windows (input code
// forgets a window as it is destroyed); `active` is a top-level window; the focus is the active
// window or one of its descendants, or 0; `ready` names no destroyed window.
// Elsewhere: turning input into messages (input_resolver.cpp), focus and activation
// (focus_activation.cpp), the defaults (default_input.cpp), caption drags
// (input_caption_drag.cpp), injecting input (input_injection.h), the check (input_invariants.cpp).
#pragma once

#include <deque>
#include <set>
#include <string>

#include "platform/api/user_messages.h"

namespace platform::user {

// A window being moved by its caption: it moves when the button is released.
struct CaptionDrag {
    HWND hwnd = 0;
    POINT start{0, 0};      // screen point of the press
    POINT origin{0, 0};     // the window's top-left corner then, in its parent's client coordinates
};

struct InputState {
    InputState();

    POINT cursorPos{0, 0};
    HCURSOR cursor = 0;  // 0: hidden
    HWND capture = 0;
    HWND focus = 0;
    HWND active = 0;
    WORD buttons = 0;          // MK_LBUTTON, MK_RBUTTON, MK_MBUTTON
    std::set<WPARAM> keysDown;  // virtual keys between their down and up messages
    CaptionDrag drag;
    bool clickActivating = false;  // the activation under way comes from a press (WA_CLICKACTIVE)
    bool altAlone = false;         // Alt went down and no other key since: its release is SC_KEYMENU

    // Input already resolved into messages, waiting to be taken in order.
    std::deque<MSG> ready;
};

class WindowManager;

// The first broken invariant above, or "" when all hold.
std::string CheckInputInvariants(const InputState& input, const WindowManager& windows);

}  // namespace platform::user
