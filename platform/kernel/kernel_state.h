// kernel_state.h: the state of KERNEL on one booted machine, one member a concept.
// Each member is created with the machine and destroyed with it, in reverse order.
#pragma once

#include <memory>

namespace platform {
class System;
}

namespace platform::kernel {

class GlobalMemory;
class AtomTable;
class TaskList;
class DosFiles;
class ModuleTable;
class ResourceTable;

class KernelState {
public:
    explicit KernelState(System& system);
    ~KernelState();
    KernelState(const KernelState&) = delete;
    KernelState& operator=(const KernelState&) = delete;

    GlobalMemory& Memory() { return *m_memory; }
    AtomTable& Atoms() { return *m_atoms; }
    TaskList& Tasks() { return *m_tasks; }
    DosFiles& Files() { return *m_files; }
    ModuleTable& Modules() { return *m_modules; }
    ResourceTable& Resources() { return *m_resources; }

private:
    System& m_system;
    std::unique_ptr<GlobalMemory> m_memory;
    std::unique_ptr<AtomTable> m_atoms;
    std::unique_ptr<TaskList> m_tasks;
    std::unique_ptr<DosFiles> m_files;
    std::unique_ptr<ModuleTable> m_modules;
    std::unique_ptr<ResourceTable> m_resources;  // refers to m_modules, so declared after it
};

// The kernel of the current machine.
KernelState& Kernel();

}  // namespace platform::kernel
