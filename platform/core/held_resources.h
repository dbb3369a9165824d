// held_resources.h: what the programs on the machine hold of its resources, counted by kind:
// global blocks, GDI objects (device contexts among them), atoms, cursors, timers, windows, open
// files and MCI devices. The machine's own (the desktop, the stock objects, the system cursors,
// what it made at boot) are not counted: each count is what there is now beyond what there was
// when the machine had booted. Once a title has ended, every count should be 0 again; a count
// above 0 is something a program took and never gave back, below 0 something of the machine's
// that a program freed.
#pragma once

#include <cstdint>

#include "platform/core/event_log.h"

namespace platform {

struct HeldResources {
    std::int64_t globalBlocks = 0;
    std::int64_t gdiObjects = 0;
    std::int64_t atoms = 0;
    std::int64_t cursors = 0;
    std::int64_t timers = 0;
    std::int64_t windows = 0;
    std::int64_t files = 0;
    std::int64_t mciDevices = 0;

    bool operator==(const HeldResources&) const = default;
};

// Everything there is now, the machine's own included.
HeldResources CountResources();
// What the programs hold: CountResources() less what there was when the machine had booted.
HeldResources HeldByPrograms();
// The "held" event of those counts.
Event HeldEvent(const HeldResources& held);

}  // namespace platform
