// user_state.h: the state of USER on one booted machine, one member a concept: classes, the
// window tree, the task's message queue, timers, input (cursor, capture, focus, activation),
// painting, dialogs, the system menus and the message-box answers.
// Created after GDI (the desktop paints through it) and destroyed before it; at shutdown the
// windows are dropped without messages, since the code behind their procedures may be gone.
// Elsewhere: each concept's file; the flat calls (*_api.cpp); the checks (invariants.cpp).
#pragma once

#include <memory>
#include <string>

#include "platform/user/window.h"

namespace platform {
class System;
}

namespace platform::user {

class ClassRegistry;
class WindowManager;
class MessageQueue;
class TimerTable;
class DialogTable;
class MenuTable;
class MessageBoxAnswers;
struct InputState;
struct PaintState;

class UserState {
public:
    explicit UserState(System& system);
    ~UserState();
    UserState(const UserState&) = delete;
    UserState& operator=(const UserState&) = delete;

    ClassRegistry& Classes() { return *m_classes; }
    WindowManager& Windows() { return *m_windows; }
    MessageQueue& Queue() { return *m_queue; }
    TimerTable& Timers() { return *m_timers; }
    InputState& Input() { return *m_input; }
    PaintState& Paint() { return *m_paint; }
    DialogTable& Dialogs() { return *m_dialogs; }
    MenuTable& Menus() { return *m_menus; }
    MessageBoxAnswers& Answers() { return *m_answers; }

    // The first broken invariant of the window tree, queue, timers, DCs, dialogs and menus,
    // or "" when all hold (invariants.cpp).
    std::string CheckInvariants() const;

    // How deeply SendMessage calls are nested now.
    int sendDepth = 0;
    // Set by the dialog code just before it creates a dialog's window; that creation takes it
    // (for the event log's "template") and clears it.
    TemplateRef nextTemplate;

private:
    System& m_system;
    std::unique_ptr<ClassRegistry> m_classes;
    std::unique_ptr<WindowManager> m_windows;
    std::unique_ptr<MessageQueue> m_queue;
    std::unique_ptr<TimerTable> m_timers;
    std::unique_ptr<InputState> m_input;
    std::unique_ptr<PaintState> m_paint;
    std::unique_ptr<DialogTable> m_dialogs;
    std::unique_ptr<MenuTable> m_menus;
    std::unique_ptr<MessageBoxAnswers> m_answers;
};

// USER of the current machine.
UserState& User();

}  // namespace platform::user
