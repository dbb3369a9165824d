// key_names.h: the key names of scenarios and of the window ("alt+tab", "ctrl+esc", "escape",
// "f4", "a"), as the virtual key and modifiers the platform's keyboard takes.
// Names ignore case; modifiers (ctrl, alt, shift) come in any order before the key, joined by
// '+'; "esc" is "escape" and "return" is "enter". A lone "alt" is the Alt key pressed and
// released by itself (the system menu's key).
#pragma once

#include <optional>
#include <string_view>

#include "platform/api/win_types.h"

namespace player {

struct KeyChord {
    WPARAM key = 0;  // VK_ code; VK_MENU for the lone Alt
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
};

std::optional<KeyChord> ParseKeyName(std::string_view name);
bool IsKeyName(std::string_view name);

}  // namespace player
