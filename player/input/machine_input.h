// machine_input.h: a person's mouse and keyboard, handed to the booted machine's input queue:
// what the scenario's mouse and key commands and the window's events become. Points are screen
// coordinates. Nothing is resolved into messages here: the loop does that as it takes them.
#pragma once

#include <string_view>

namespace player {

enum class MouseButtonKind { Left, Right };

void MoveMouse(int x, int y);
void PressMouse(int x, int y, MouseButtonKind button);
void ReleaseMouse(int x, int y, MouseButtonKind button);
// Move, press and release at one point.
void ClickMouse(int x, int y, MouseButtonKind button);
// Press at the first point, move to the second in steps, release there, as a person drags.
void DragMouse(int x1, int y1, int x2, int y2);
// The key ("alt+tab", "escape") pressed and released with its modifiers held around it.
void TypeKey(std::string_view name);

}  // namespace player
