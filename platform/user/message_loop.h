// message_loop.h: taking messages in Windows' order, and the loop driver the player and tests
// run. Order: posted messages (the window's, then the task's), the quit request, input, WM_PAINT
// for an invalid window, then WM_TIMER for a due timer; so WM_PAINT comes only when the queue is
// empty and WM_TIMER only when nothing else waits. Alarms due by the present time fire before
// each message is taken. Time moves only when nothing waits: the clock jumps to the next due
// timer or alarm (virtual clock) or sleeps until then (real clock).
// Elsewhere: the flat calls (message_api.cpp), the queue (message_queue.h), timers (timers.h).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/api/user_messages.h"

namespace platform::user {

// Takes the next message (see the order above) for `filter` (0: any window of the task) within
// [filterMin, filterMax]; false when none waits now.
bool TakeMessage(MSG& msg, HWND filter, UINT filterMin, UINT filterMax, bool remove);
// The earliest time a timer or an alarm is due; none when nothing is set.
std::optional<std::uint64_t> NextWakeTime();

enum class LoopEnd {
    Idle,     // nothing waits at the present time
    TimeUp,   // the time given has passed
    Quit,     // the task has been asked to quit (the request stays, for the caller to see)
    Runaway,  // messages kept coming without time passing; the loop gave up (logged)
};

// The host application's own step between taking a message from its loop and dispatching it
// (its accelerators, as TranslateAccelerator would give them): true when it handled the message,
// which is then not dispatched. Modal loops (dialogs, message boxes) do not call it. An empty
// function removes it.
using MessagePreview = std::function<bool(const MSG&)>;
void SetMessagePreview(MessagePreview preview);

// Fires the alarms due now, then dispatches one waiting message (after the preview). False when
// none waited.
bool DispatchNext();
// Dispatches until nothing waits at the present time; the clock does not move.
LoopEnd RunUntilIdle();
// Runs while the clock moves on by `ms`: serves what waits, jumps to each due timer or alarm in
// turn, and ends at exactly now + ms with nothing waiting (or on a quit request).
LoopEnd RunFor(std::uint64_t ms);

}  // namespace platform::user
