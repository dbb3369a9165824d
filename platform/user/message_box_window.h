// message_box_window.h: a message box a person answers, as Windows 3.1 showed it: a topmost
// pop-up dialog centred on its owner with the style's icon, the text and a row of push buttons,
// modal (the owner, and for MB_TASKMODAL or MB_SYSTEMMODAL the task's other top-level windows,
// disabled while it is up), running its own message loop until a button is chosen.
// Keys: Enter chooses the focused button, Escape (or closing the box) Cancel when the box has it
// and OK in an MB_OK box, and nothing otherwise; Tab and the arrow keys move between buttons.
// A quit request taken by the box's loop is put back for the caller and the box answers its
// default button; so does a box that nothing can answer any more (no input, timer or alarm can
// come on the virtual clock) or a box destroyed with its owner.
// Elsewhere: when a box is shown rather than answered at once (message_box_api.cpp), the icons
// (message_box_icon.h), the buttons (button_control.h).
#pragma once

#include <cstdint>

#include "platform/api/win_types.h"

namespace platform::user {

// A button chosen for the person once the box has been up for `afterMs` (a replayed answer).
struct TimedAnswer {
    int answer = 0;
    std::uint64_t afterMs = 0;
};

// Shows the box over `owner` (0 or the desktop: the screen) and waits for the person, or for
// `timed` when given; answers the button chosen (IDOK...), or 0 when the box could not be made
// (the reason logged).
int RunMessageBoxWindow(HWND owner, LPCSTR text, LPCSTR caption, UINT style, const TimedAnswer* timed = nullptr);
// The message box on the screen now (the innermost when boxes nest); 0 when none is up.
HWND ShownMessageBox();

}  // namespace platform::user
