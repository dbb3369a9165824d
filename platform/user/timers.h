// timers.h: the window timers of one machine.
// Owns: one record per (window, id), with its period, procedure and next due time.
// Invariants: every timer's window is live or 0 (destroying a window kills its timers); due
// times only move forward, by one period from the moment the timer fired, so a timer fires once
// per period however long the loop waits. Ties fire in the order the timers were set.
// Elsewhere: WM_TIMER's place among messages (message_loop.cpp), the flat calls (timer_api.cpp).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/api/user_timers.h"

namespace platform::user {

struct Timer {
    HWND hwnd = 0;
    UINT id = 0;
    UINT period = 1;
    TIMERPROC proc = nullptr;
    std::uint64_t due = 0;
    std::uint64_t serial = 0;  // setting order, for ties
};

class TimerTable {
public:
    // Sets or resets the timer; answers its id (chosen when hwnd is 0), 0 when no id is left.
    UINT Set(HWND hwnd, UINT id, UINT elapse, TIMERPROC proc, std::uint64_t now);
    bool Kill(HWND hwnd, UINT id);
    void KillWindow(HWND hwnd);

    // The earliest timer due by `now` whose window matches (0: any), or nullptr.
    const Timer* Due(HWND filter, std::uint64_t now) const;
    std::optional<std::uint64_t> NextDueTime() const;
    // The timer fired now: its next time is one period on.
    void Fired(HWND hwnd, UINT id, std::uint64_t now);
    const Timer* Find(HWND hwnd, UINT id) const;
    const std::vector<Timer>& All() const { return m_timers; }

private:
    std::vector<Timer> m_timers;
    std::uint64_t m_nextSerial = 1;
    UINT m_nextFreeId = 1;  // ids for timers without a window
};

}  // namespace platform::user
