// held_resources.cpp: counting each service's tables.
#include "platform/core/held_resources.h"

#include "platform/core/system.h"
#include "platform/gdi/gdi_state.h"
#include "platform/kernel/atom_table.h"
#include "platform/kernel/dos_files.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/kernel_state.h"
#include "platform/mmsystem/mci_device_table.h"
#include "platform/mmsystem/mmsystem_state.h"
#include "platform/user/cursors.h"
#include "platform/user/timers.h"
#include "platform/user/user_state.h"
#include "platform/user/window_manager.h"

namespace platform {

namespace {

auto Signed(std::size_t count) { return static_cast<std::int64_t>(count); }

}  // namespace

HeldResources CountResources() {
    System& system = Sys();
    HeldResources now;
    now.globalBlocks = Signed(kernel::LiveGlobalBlocks());
    now.gdiObjects = Signed(system.Gdi().ObjectCount());
    now.atoms = Signed(system.Kernel().Atoms().Count());
    now.cursors = Signed(system.Cursors().Count());
    now.timers = Signed(system.User().Timers().All().size());
    now.windows = Signed(system.User().Windows().Count());
    now.files = Signed(system.Kernel().Files().OpenCount());
    now.mciDevices = Signed(system.Mm().Mci().OpenCount());
    return now;
}

HeldResources HeldByPrograms() {
    HeldResources now = CountResources();
    const HeldResources& booted = Sys().BootResources();
    return HeldResources{now.globalBlocks - booted.globalBlocks, now.gdiObjects - booted.gdiObjects,
                         now.atoms - booted.atoms,               now.cursors - booted.cursors,
                         now.timers - booted.timers,             now.windows - booted.windows,
                         now.files - booted.files,               now.mciDevices - booted.mciDevices};
}

Event HeldEvent(const HeldResources& held) {
    return Event("held")
        .Int("globalBlocks", held.globalBlocks)
        .Int("gdiObjects", held.gdiObjects)
        .Int("atoms", held.atoms)
        .Int("cursors", held.cursors)
        .Int("timers", held.timers)
        .Int("windows", held.windows)
        .Int("files", held.files)
        .Int("mciDevices", held.mciDevices);
}

}  // namespace platform
