// message_queue.cpp: posting to the task's queue and purging a window's messages.
#include "platform/user/message_queue.h"

#include <algorithm>

#include "platform/core/system.h"

namespace platform::user {

bool MessageQueue::Post(const MSG& msg) {
    if (m_posted.size() >= MAX_POSTED) {
        Sys().Log().Error("PostMessage: the message queue is full");
        return false;
    }
    m_posted.push_back(msg);
    return true;
}

bool MessageQueue::PostInput(const InputEvent& event) {
    if (m_input.size() >= MAX_INPUT_EVENTS) {
        Sys().Log().Error("input dropped: the input queue is full");
        return false;
    }
    m_input.push_back(event);
    return true;
}

void MessageQueue::PurgeWindow(HWND hwnd) {
    m_posted.erase(std::remove_if(m_posted.begin(), m_posted.end(), [&](const MSG& m) { return m.hwnd == hwnd; }),
                   m_posted.end());
}

}  // namespace platform::user
