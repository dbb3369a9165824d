// system.cpp: booting and shutting down a machine, and the pointer to the current one.
// The services are created in dependency order (kernel first) and destroyed in reverse.
#include "platform/core/system.h"

#include <cassert>

#include "platform/gdi/gdi_state.h"
#include "platform/kernel/kernel_state.h"
#include "platform/mmsystem/mmsystem_state.h"
#include "platform/user/cursors.h"
#include "platform/user/user_state.h"

namespace platform {

namespace {
System* g_current = nullptr;

std::unique_ptr<Clock> MakeClock(ClockKind kind) {
    if (kind == ClockKind::Real) return std::make_unique<RealClock>();
    return std::make_unique<VirtualClock>();
}
}  // namespace

System::System(MachineConfig config, ClockKind clock)
    : m_config(std::move(config)), m_clock(MakeClock(clock)), m_log(*m_clock, m_config.keepHistory) {}

System::~System() = default;

void System::StartServices() {
    m_kernel = std::make_unique<kernel::KernelState>(*this);
    m_gdi = std::make_unique<gdi::GdiState>(*this);
    m_cursors = std::make_unique<user::CursorTable>();
    m_user = std::make_unique<user::UserState>(*this);
    m_mm = std::make_unique<mmsystem::MmState>(*this);
    m_bootResources = CountResources();
}

System& Sys() {
    assert(g_current != nullptr && "no machine is booted");
    return *g_current;
}

bool IsBooted() { return g_current != nullptr; }

Machine::Machine(MachineConfig config, ClockKind clock) {
    assert(g_current == nullptr && "a machine is already booted");
    m_system = std::make_unique<System>(std::move(config), clock);
    g_current = m_system.get();
    m_system->StartServices();
}

Machine::~Machine() {
    m_system.reset();
    g_current = nullptr;
}

}  // namespace platform
