// headless_stage.cpp: a wait slice by slice; slices serve the loop exactly as one long pass would.
#include "player/run/headless_stage.h"

#include <algorithm>

#include "player/run/loop_pass.h"

namespace player {

namespace {

constexpr std::uint64_t SLICE_MS = 1000;

}  // namespace

bool HeadlessStage::Pass(TitleSession& session, std::uint64_t ms) {
    platform::Clock& clock = session.Machine().GetClock();
    const std::uint64_t end = clock.NowMs() + ms;
    while (clock.NowMs() < end) {
        if (m_stop.Requested(session)) return false;
        PassTime(session, std::min(SLICE_MS, end - clock.NowMs()));
    }
    return true;
}

}  // namespace player
