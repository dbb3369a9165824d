// input_invariants.cpp: the check of the input state's invariants (input_state.h), for tests to
// run after each step beside UserState::CheckInvariants.
#include <string>

#include "platform/user/input_state.h"
#include "platform/user/window_manager.h"

namespace platform::user {

namespace {

std::string CheckLive(const WindowManager& windows, HWND hwnd, const char* role) {
    if (hwnd == 0 || windows.Find(hwnd) != nullptr) return "";
    return std::string("the ") + role + " names the dead window " + std::to_string(hwnd);
}

}  // namespace

std::string CheckInputInvariants(const InputState& input, const WindowManager& windows) {
    for (std::string fault : {CheckLive(windows, input.capture, "capture"), CheckLive(windows, input.focus, "focus"),
                              CheckLive(windows, input.active, "active window"),
                              CheckLive(windows, input.drag.hwnd, "caption drag")}) {
        if (!fault.empty()) return fault;
    }
    if (input.active != 0) {
        const Window* active = windows.Find(input.active);
        if (active->IsChild() || input.active == windows.Desktop()) return "the active window is not top-level";
    }
    if (input.focus != 0 && input.focus != input.active && !windows.IsDescendant(input.active, input.focus)) {
        return "the focus is outside the active window";
    }
    for (const MSG& m : input.ready) {
        if (windows.Find(m.hwnd) == nullptr) return "resolved input names the dead window " + std::to_string(m.hwnd);
    }
    return "";
}

}  // namespace platform::user
