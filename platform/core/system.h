// system.h: one booted machine: its settings, clock, event log and the state of each service.
// Invariants: at most one System is current; the flat Windows-named calls reach their state only
// through it, so nothing survives from one boot to the next. A call made with no machine booted
// is a caller's mistake and asserts.
// Elsewhere: each service's state (kernel/, user/, gdi/, mmsystem/).
#pragma once

#include <memory>

#include "platform/core/alarm_queue.h"
#include "platform/core/clock.h"
#include "platform/core/event_log.h"
#include "platform/core/held_resources.h"
#include "platform/core/machine_config.h"

namespace platform {

namespace kernel {
class KernelState;
}
namespace gdi {
class GdiState;
}
namespace user {
class CursorTable;
class UserState;
}
namespace mmsystem {
class MmState;
}

enum class ClockKind { Virtual, Real };

class System {
public:
    System(MachineConfig config, ClockKind clock);
    ~System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    const MachineConfig& Config() const { return m_config; }
    Clock& GetClock() { return *m_clock; }
    EventLog& Log() { return m_log; }
    AlarmQueue& Alarms() { return m_alarms; }
    kernel::KernelState& Kernel() { return *m_kernel; }
    gdi::GdiState& Gdi() { return *m_gdi; }
    user::CursorTable& Cursors() { return *m_cursors; }
    user::UserState& User() { return *m_user; }
    mmsystem::MmState& Mm() { return *m_mm; }

    // Brings the services up, in dependency order; called once the machine is current, since
    // services may log or read the clock while they start.
    void StartServices();
    // What the machine itself held once booted (held_resources.h).
    const HeldResources& BootResources() const { return m_bootResources; }

private:
    MachineConfig m_config;
    std::unique_ptr<Clock> m_clock;
    EventLog m_log;
    AlarmQueue m_alarms;
    // Destroyed in reverse order of declaration, so later services go before the kernel.
    std::unique_ptr<kernel::KernelState> m_kernel;
    std::unique_ptr<gdi::GdiState> m_gdi;
    std::unique_ptr<user::CursorTable> m_cursors;  // USER's cursor objects
    std::unique_ptr<user::UserState> m_user;       // after GDI: the desktop paints through it
    std::unique_ptr<mmsystem::MmState> m_mm;       // last: it may use every service before it
    HeldResources m_bootResources;
};

// The current machine. Asserts when none is booted.
System& Sys();
bool IsBooted();

// Boots a machine for as long as it lives: `platform::Machine machine(config);`.
class Machine {
public:
    explicit Machine(MachineConfig config = {}, ClockKind clock = ClockKind::Virtual);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    System& Get() { return *m_system; }

private:
    std::unique_ptr<System> m_system;
};

}  // namespace platform
