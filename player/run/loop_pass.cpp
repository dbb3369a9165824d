// loop_pass.cpp: the loop stops at a quit request; the request is served and the time goes on.
#include "player/run/loop_pass.h"

#include "platform/user/message_loop.h"

namespace player {

void PassTime(TitleSession& session, std::uint64_t ms) {
    platform::Clock& clock = session.Machine().GetClock();
    const std::uint64_t end = clock.NowMs() + ms;
    int stalled = 0;  // quit stops in a row with no time passing
    while (clock.NowMs() < end) {
        std::uint64_t before = clock.NowMs();
        platform::user::LoopEnd how = session.Host().RunFor(end - before);
        if (how != platform::user::LoopEnd::Quit) break;
        stalled = clock.NowMs() == before ? stalled + 1 : 0;
        // A quit request that no instance answers would stop the loop at once, again and again:
        // nothing is left to run, so the time passes idle.
        if (stalled > 1) {
            clock.AdvanceTo(end);
            break;
        }
    }
}

}  // namespace player
