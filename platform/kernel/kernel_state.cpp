// kernel_state.cpp: creating KERNEL's members for a booted machine.
#include "platform/kernel/kernel_state.h"

#include "platform/core/system.h"
#include "platform/kernel/atom_table.h"
#include "platform/kernel/dos_files.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/module_table.h"
#include "platform/kernel/resources.h"
#include "platform/kernel/tasks.h"

namespace platform::kernel {

KernelState::KernelState(System& system)
    : m_system(system),
      m_memory(std::make_unique<GlobalMemory>()),
      m_atoms(std::make_unique<AtomTable>()),
      m_tasks(std::make_unique<TaskList>()),
      m_files(std::make_unique<DosFiles>(system.Config(), system.Log())),
      m_modules(std::make_unique<ModuleTable>()),
      m_resources(std::make_unique<ResourceTable>(*m_modules)) {}

KernelState::~KernelState() = default;

KernelState& Kernel() { return Sys().Kernel(); }

}  // namespace platform::kernel
