// tasks.h: the tasks of one machine. One is created at boot, the viewer's; a second instance of
// the viewer gets a task of its own (Create) and is made current while it runs (SetCurrent).
// Owns each task's quit request and the messages posted to the task itself (PostAppMessage),
// which wait in order until USER's message loop takes them. Invariants: the current task is
// always live; a posted WM_QUIT is never queued, only recorded as the quit request.
// Elsewhere: message queues and the loop (USER), which binds its queue with BindQueue.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/api/win_types.h"
#include "platform/base/handle_table.h"

namespace platform::kernel {

// A message posted to a task rather than to a window; it reaches the loop with window 0.
struct AppMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

struct Task {
    HANDLE queue = 0;             // USER's message queue for the task; 0 until USER binds one
    bool quitRequested = false;
    WPARAM exitCode = 0;          // wParam of the latest WM_QUIT
    std::deque<AppMessage> pending;
};

class TaskList {
public:
    TaskList();

    HTASK Current() const { return m_current; }
    // A new task; 0 when no handle is free.
    HTASK Create();
    // Makes a live task the current one; false (nothing changes) for an unknown task.
    bool SetCurrent(HTASK task);
    // nullptr for an unknown task.
    Task* Find(HTASK task) const { return m_tasks.Find(task); }

    bool PostAppMessage(HTASK task, UINT message, WPARAM wParam, LPARAM lParam);
    // Takes the oldest pending message of the task; false when there is none.
    bool TakeAppMessage(HTASK task, AppMessage& out);
    bool BindQueue(HTASK task, HANDLE queue);

private:
    base::HandleTable<Task> m_tasks;
    HTASK m_current = 0;
};

// Whether a WM_QUIT was posted to the task of the current machine.
bool IsQuitRequested(HTASK task);

}  // namespace platform::kernel
