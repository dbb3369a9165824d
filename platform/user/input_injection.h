// input_injection.h: how the player and the tests give the machine a person's input. Each call
// queues input at the present time; it becomes messages only as the loop takes them, in order,
// so a capture or focus set by an earlier message decides where later input goes.
//
//   InjectMouseMove(x, y)              the mouse moves to the screen point (kept on the screen)
//   InjectButtonDown / InjectButtonUp  a button goes down or up at the screen point (a move there first)
//   InjectClick(x, y [, button])       move, press, release at one point
//   InjectDrag(x1, y1, x2, y2)         press at the first point, move there in steps, release at
//                                      the second, as a person drags (on a caption it moves the window)
//   InjectKey("alt+tab")               a key pressed and released, with its modifiers around it
//   InjectSysCommand(SC_SCREENSAVE)    a command the system itself gives the active window
//
// Key names (case does not matter): "a".."z", "0".."9", "f1".."f12", "escape" (or "esc"),
// "space", "enter" (or "return"), "tab", "backspace", "delete", "home", "end", "pageup",
// "pagedown", "left", "right", "up", "down", and "alt", "shift", "ctrl" alone; prefixes "alt+",
// "shift+", "ctrl+" in any order. Keys held with Alt arrive as WM_SYSKEYDOWN/WM_SYSKEYUP, and
// DefWindowProc turns Alt+Tab into SC_NEXTWINDOW, Alt+Shift+Tab into SC_PREVWINDOW, Alt+F4 into
// SC_CLOSE, a lone Alt into SC_KEYMENU. Ctrl+Esc is taken by the system: the active window gets
// WM_SYSCOMMAND SC_TASKLIST and no key messages; "screensaver" (no key) starts the screen saver,
// which gives the active window WM_SYSCOMMAND SC_SCREENSAVE.
//
// Every call answers false when nothing was queued: an unknown key name (logged as an error) or
// a full input queue.
#pragma once

#include <string_view>

#include "platform/api/win_types.h"
#include "platform/user/message_queue.h"

namespace platform::user {

bool InjectMouseMove(int x, int y);
bool InjectButtonDown(int x, int y, MouseButton button = MouseButton::Left);
bool InjectButtonUp(int x, int y, MouseButton button = MouseButton::Left);
bool InjectClick(int x, int y, MouseButton button = MouseButton::Left);
bool InjectDrag(int x1, int y1, int x2, int y2);
bool InjectKey(std::string_view name);
bool InjectSysCommand(WPARAM command, LPARAM lParam = 0);

}  // namespace platform::user
