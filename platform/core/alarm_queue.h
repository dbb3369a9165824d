// alarm_queue.h: things due at a time on the platform clock (a sound's end, a video's end) that
// are not window timers. The message loop fires them as time passes, in time order and, at equal
// times, in the order they were set; nothing fires by itself between loop steps.
// Invariants: an alarm fires at most once; a cancelled or fired alarm's id is never reused.
// Elsewhere: window timers (platform/user), the clock (clock.h).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace platform {

class AlarmQueue {
public:
    using AlarmId = std::uint64_t;

    // Sets `fire` to run once the clock reaches `dueMs`. Ids start at 1.
    AlarmId At(std::uint64_t dueMs, std::function<void()> fire);
    // Answers whether the alarm was still pending.
    bool Cancel(AlarmId id);
    std::optional<std::uint64_t> NextDue() const;
    // Fires every alarm due at or before `nowMs`, including those that firing alarms set for then.
    void FireDue(std::uint64_t nowMs);
    std::size_t Pending() const { return m_alarms.size(); }

private:
    // Keyed by (due time, id), so iteration is time order and then setting order.
    std::map<std::pair<std::uint64_t, AlarmId>, std::function<void()>> m_alarms;
    AlarmId m_nextId = 1;
};

}  // namespace platform
