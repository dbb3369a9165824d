// input_state.cpp: a machine's input starts with nothing captured, focused or active; a window
// that goes is forgotten by all of it.
#include "platform/user/input_state.h"

#include <algorithm>

#include "platform/user/input.h"
#include "platform/user/user_state.h"

namespace platform::user {

InputState::InputState() = default;

void ForgetWindowInput(HWND hwnd) {
    InputState& input = User().Input();
    if (input.capture == hwnd) input.capture = 0;
    if (input.focus == hwnd) input.focus = 0;
    if (input.active == hwnd) input.active = 0;
    if (input.drag.hwnd == hwnd) CancelCaptionDrag();
    std::erase_if(input.ready, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
}

}  // namespace platform::user
