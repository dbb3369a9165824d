// machine_input.cpp: the player's input through USER's injection calls. The queue refuses input
// only when it is full (a runaway feeder); a person's input beyond that is dropped, as a real
// keyboard buffer would.
#include "player/input/machine_input.h"

#include "platform/user/input_injection.h"

namespace player {

namespace {

platform::user::MouseButton ButtonOf(MouseButtonKind button) {
    return button == MouseButtonKind::Right ? platform::user::MouseButton::Right : platform::user::MouseButton::Left;
}

}  // namespace

void MoveMouse(int x, int y) { platform::user::InjectMouseMove(x, y); }

void PressMouse(int x, int y, MouseButtonKind button) { platform::user::InjectButtonDown(x, y, ButtonOf(button)); }

void ReleaseMouse(int x, int y, MouseButtonKind button) { platform::user::InjectButtonUp(x, y, ButtonOf(button)); }

void ClickMouse(int x, int y, MouseButtonKind button) { platform::user::InjectClick(x, y, ButtonOf(button)); }

void DragMouse(int x1, int y1, int x2, int y2) { platform::user::InjectDrag(x1, y1, x2, y2); }

void TypeKey(std::string_view name) { platform::user::InjectKey(name); }

}  // namespace player
