// task_scope.h: runs a stretch of code as a given task: the task is current while the scope
// lives and the one before is current again afterwards. Each viewer instance is its own task, so
// what a library does for an instance (GetCurrentTask, PostAppMessage to it) reaches that one.
#pragma once

#include "platform/api/kernel_tasks.h"
#include "platform/kernel/kernel_state.h"
#include "platform/kernel/tasks.h"

namespace viewer {

class TaskScope {
public:
    explicit TaskScope(HTASK task) : m_previous(GetCurrentTask()) {
        platform::kernel::Kernel().Tasks().SetCurrent(task);
    }
    ~TaskScope() { platform::kernel::Kernel().Tasks().SetCurrent(m_previous); }
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

private:
    HTASK m_previous;
};

}  // namespace viewer
