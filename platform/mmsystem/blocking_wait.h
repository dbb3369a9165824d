// blocking_wait.h: how a call that blocks until media has played lets time pass: the clock runs
// on (a virtual clock jumps, a real one sleeps) and the alarms that fall due meanwhile fire, as
// a driver's interrupt-time work would while the caller waits.
// Elsewhere: the clock (core/clock.h), the alarm queue (core/alarm_queue.h).
#pragma once

#include <cstdint>

namespace platform::mmsystem {

// Lets the current machine's clock run to `ms` and fires every alarm due by then.
void LetTimeRunTo(std::uint64_t ms);

}  // namespace platform::mmsystem
