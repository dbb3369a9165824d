// input_keyboard.cpp: GetKeyState: which keys and mouse buttons are down, as of the input
// already turned into messages (so a window reading it in WM_KEYDOWN sees that key down).
#include "platform/api/user_input.h"
#include "platform/user/input_state.h"
#include "platform/user/user_state.h"

namespace {

// The high bit of GetKeyState's 16-bit answer: the key is down.
constexpr INT KEY_DOWN = static_cast<INT>(0x8000);

WORD ButtonMaskOf(int virtualKey) {
    switch (virtualKey) {
        case VK_LBUTTON: return MK_LBUTTON;
        case VK_RBUTTON: return MK_RBUTTON;
        case VK_MBUTTON: return MK_MBUTTON;
        default: return 0;
    }
}

}  // namespace

INT GetKeyState(int virtualKey) {
    const platform::user::InputState& input = platform::user::User().Input();
    const WORD button = ButtonMaskOf(virtualKey);
    if (button != 0) return (input.buttons & button) != 0 ? KEY_DOWN : 0;
    if (virtualKey < 0 || virtualKey > 0xFF) return 0;
    return input.keysDown.count(static_cast<WPARAM>(virtualKey)) != 0 ? KEY_DOWN : 0;
}
