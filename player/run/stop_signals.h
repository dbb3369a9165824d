// stop_signals.h: SIGINT and SIGTERM (Ctrl+C, `timeout`, a desktop logging out) end a run
// cleanly. The handler only notes which came; the run's loops look at the note and stop, so the
// event log is written to that moment and closed. The handler is reset as it runs: a second
// signal ends the process at once, should anything hold the loop past the first.
#pragma once

#include <string_view>

namespace player {

void CatchStopSignals();
// The first stop signal that came, or 0.
int CaughtStopSignal();
// "SIGINT", "SIGTERM".
std::string_view StopSignalName(int signal);

}  // namespace player
