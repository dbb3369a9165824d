// message_queue.h: the message queue of the machine's task: posted messages in order, and the
// injected input (mouse and keys) waiting to become messages.
// Input becomes a message only when it is examined, so that a capture or a window made by an
// earlier message decides where it goes, as Windows decides it when a message is taken.
// Invariants: no posted message names a destroyed window (destroying a window purges them);
// both queues are bounded, so a runaway poster gets a refusal instead of eating memory.
// Elsewhere: taking messages and the loop (message_loop.h), resolving input (input_resolver.cpp).
#pragma once

#include <deque>
#include <functional>

#include "platform/api/user_messages.h"

namespace platform::user {

enum class MouseButton { Left, Right, Middle };

enum class InputKind { MouseMove, ButtonDown, ButtonUp, KeyDown, KeyUp, SysCommand };

struct InputEvent {
    InputKind kind = InputKind::MouseMove;
    POINT pt{0, 0};                         // screen point (mouse events)
    MouseButton button = MouseButton::Left;  // button events
    WPARAM key = 0;                          // virtual key (key events)
    bool alt = false;                        // key events: Alt is held (WM_SYSKEYDOWN)
    bool shift = false;                      // key events: Shift is held (upper-case WM_CHAR)
    WPARAM command = 0;                      // SysCommand: SC_ value
    LPARAM commandParam = 0;                 // SysCommand: its lParam (SC_KEYMENU: the character)
    DWORD time = 0;
};

class MessageQueue {
public:
    static constexpr std::size_t MAX_POSTED = 10000;
    static constexpr std::size_t MAX_INPUT_EVENTS = 10000;

    explicit MessageQueue(HTASK task) : m_task(task) {}

    HTASK Task() const { return m_task; }
    bool Post(const MSG& msg);
    bool PostInput(const InputEvent& event);
    std::deque<MSG>& Posted() { return m_posted; }
    std::deque<InputEvent>& Input() { return m_input; }
    // Drops the posted messages addressed to a window that is going away.
    void PurgeWindow(HWND hwnd);

    // The cursor position of the message most recently taken, which messages made without one
    // carry.
    POINT lastPos{0, 0};
    // The host's step before dispatching (message_loop.h's SetMessagePreview).
    std::function<bool(const MSG&)> preview;

private:
    HTASK m_task;
    std::deque<MSG> m_posted;
    std::deque<InputEvent> m_input;
};

// Whether the filter of PeekMessage / GetMessage admits the message (both bounds 0: all).
constexpr bool InFilter(UINT message, UINT filterMin, UINT filterMax) {
    return (filterMin == 0 && filterMax == 0) || (message >= filterMin && message <= filterMax);
}

}  // namespace platform::user
