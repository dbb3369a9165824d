// run_stage.h: what a run needs of the mode it runs in. Headless, time is virtual and passes at
// once; in a window it is the real clock, and while it passes the window shows the screen and
// hands the person's mouse and keyboard to the machine.
#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/core/system.h"
#include "player/run/title_session.h"

namespace player {

class RunStage {
public:
    virtual ~RunStage() = default;

    virtual platform::ClockKind Clock() const = 0;
    // The machine has just booted: the stage puts in what it brings (a real sound output).
    virtual void Booted(TitleSession& session) { (void)session; }
    // Runs the machine's loop while `ms` milliseconds pass on its clock. False when the run must
    // end early (the person closed the window and the title let it go).
    virtual bool Pass(TitleSession& session, std::uint64_t ms) = 0;
    // Writes what the person sees as a PNG into `file` (open for writing; the caller closes it):
    // the machine's screen (in a window, as the window shows it). False when it cannot be written.
    virtual bool WriteScreenshot(std::FILE* file);
};

}  // namespace player
