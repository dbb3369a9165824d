// kernel_state.h: the state of KERNEL on one booted machine, one member a concept.
// Each member is created with the machine and destroyed with it, in reverse order.
#pragma once

namespace platform {
class System;
}

namespace platform::kernel {

class KernelState {
public:
    explicit KernelState(System& system);
    ~KernelState();
    KernelState(const KernelState&) = delete;
    KernelState& operator=(const KernelState&) = delete;

private:
    System& m_system;
};

// The kernel of the current machine.
KernelState& Kernel();

}  // namespace platform::kernel
