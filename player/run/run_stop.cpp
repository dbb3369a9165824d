// run_stop.cpp: the signal's line goes into the log once, at the moment it is first seen.
#include "player/run/run_stop.h"

#include "player/run/stop_signals.h"

namespace player {

bool RunStop::Requested(TitleSession& session) {
    int signal = CaughtStopSignal();
    if (signal != 0 && !m_signalLogged) {
        session.Machine().Log().Write(platform::Event("quit").Str("signal", StopSignalName(signal)));
        m_signalLogged = true;
    }
    return signal != 0 || StoppedByError();
}

}  // namespace player
