// kernel_state.cpp: creating KERNEL's members for a booted machine.
#include "platform/kernel/kernel_state.h"

#include "platform/core/system.h"

namespace platform::kernel {

KernelState::KernelState(System& system) : m_system(system) {}

KernelState::~KernelState() = default;

KernelState& Kernel() { return Sys().Kernel(); }

}  // namespace platform::kernel
