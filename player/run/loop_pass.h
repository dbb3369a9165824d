// loop_pass.h: letting time pass on the machine while its loop serves what comes, and ending the
// instances that were asked to quit on the way (a second instance turned away, a title's Exit),
// so that the others go on running to the end of the time.
#pragma once

#include <cstdint>

#include "player/run/title_session.h"

namespace player {

// Runs the loop until `ms` milliseconds have passed on the machine's clock.
void PassTime(TitleSession& session, std::uint64_t ms);

}  // namespace player
