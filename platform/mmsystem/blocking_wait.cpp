// blocking_wait.cpp: letting time run during a blocking call.
#include "platform/mmsystem/blocking_wait.h"

#include "platform/core/system.h"

namespace platform::mmsystem {

void LetTimeRunTo(std::uint64_t ms) {
    Clock& clock = Sys().GetClock();
    clock.AdvanceTo(ms);
    Sys().Alarms().FireDue(clock.NowMs());
}

}  // namespace platform::mmsystem
