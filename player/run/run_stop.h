// run_stop.h: what ends a run before its scenario does: a stop signal (stop_signals.h) or, under
// --strict, the first error event. The run asks between commands, between slices of a headless
// wait and at every frame of a window; whoever first sees a signal writes its `quit` event
// ({"ev":"quit","signal":"SIGINT"}), so that the log says where the run ended and why.
#pragma once

#include "player/run/event_tally.h"
#include "player/run/title_session.h"

namespace player {

class RunStop {
public:
    RunStop(const EventTally& tally, bool strict) : m_tally(tally), m_strict(strict) {}

    bool Requested(TitleSession& session);
    // Whether --strict ended the run, at the tally's first error.
    bool StoppedByError() const { return m_strict && m_tally.Errors() > 0; }

private:
    const EventTally& m_tally;
    bool m_strict;
    bool m_signalLogged = false;
};

}  // namespace player
