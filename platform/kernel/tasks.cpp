// tasks.cpp: the machine's tasks, messages posted to them, and the flat task calls.
// WM_QUIT posted to a task is the task's quit request: it is recorded (with wParam as the exit
// code) and written to the event log as {"ev":"quit","task":N}, once for every post. Other
// messages wait in the task's pending list, in order and without a limit, until USER takes them.
#include "platform/kernel/tasks.h"

#include <memory>
#include <string>

#include "platform/api/kernel_tasks.h"
#include "platform/base/handle_ranges.h"
#include "platform/core/system.h"
#include "platform/kernel/kernel_state.h"

namespace platform::kernel {

namespace {
// WM_QUIT; USER's header gives the name, this file needs only the value.
constexpr UINT QUIT_MESSAGE = 0x0012;
}  // namespace

TaskList::TaskList() : m_tasks(base::TASK_HANDLES.first, base::TASK_HANDLES.last, base::TASK_HANDLES.step) {
    m_current = m_tasks.Add(std::make_unique<Task>());
}

HTASK TaskList::Create() {
    HTASK task = m_tasks.Add(std::make_unique<Task>());
    if (task == 0) Sys().Log().Error("no task handle is free");
    return task;
}

bool TaskList::SetCurrent(HTASK task) {
    if (Find(task) == nullptr) return false;
    m_current = task;
    return true;
}

bool TaskList::PostAppMessage(HTASK task, UINT message, WPARAM wParam, LPARAM lParam) {
    Task* target = Find(task);
    if (target == nullptr) {
        Sys().Log().Error("PostAppMessage: unknown task " + std::to_string(task));
        return false;
    }
    if (message == QUIT_MESSAGE) {
        target->quitRequested = true;
        target->exitCode = wParam;
        Sys().Log().Write(Event("quit").Int("task", task));
        return true;
    }
    target->pending.push_back(AppMessage{message, wParam, lParam});
    return true;
}

bool TaskList::TakeAppMessage(HTASK task, AppMessage& out) {
    Task* target = Find(task);
    if (target == nullptr || target->pending.empty()) return false;
    out = target->pending.front();
    target->pending.pop_front();
    return true;
}

bool TaskList::BindQueue(HTASK task, HANDLE queue) {
    Task* target = Find(task);
    if (target == nullptr) return false;
    target->queue = queue;
    return true;
}

bool IsQuitRequested(HTASK task) {
    const Task* target = Kernel().Tasks().Find(task);
    return target != nullptr && target->quitRequested;
}

}  // namespace platform::kernel

// ---- The flat calls -------------------------------------------------------------------------

HTASK GetCurrentTask() { return platform::kernel::Kernel().Tasks().Current(); }

BOOL PostAppMessage(HTASK task, UINT message, WPARAM wParam, LPARAM lParam) {
    return platform::kernel::Kernel().Tasks().PostAppMessage(task, message, wParam, lParam) ? TRUE : FALSE;
}
