// kernel_tasks.h: KERNEL's task calls. The machine runs one task, the viewer's.
// Elsewhere: the task records (platform/kernel/tasks.h); message queues are USER's.
#pragma once

#include "platform/api/win_types.h"

// The running task; never 0 on a booted machine.
HTASK GetCurrentTask();
// Posts a message to the task itself rather than to a window. WM_QUIT asks the task to quit.
// Answers FALSE for an unknown task.
BOOL PostAppMessage(HTASK task, UINT message, WPARAM wParam, LPARAM lParam);
