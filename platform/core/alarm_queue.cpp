// alarm_queue.cpp: setting, cancelling and firing alarms.
#include "platform/core/alarm_queue.h"

namespace platform {

AlarmQueue::AlarmId AlarmQueue::At(std::uint64_t dueMs, std::function<void()> fire) {
    AlarmId id = m_nextId++;
    m_alarms.emplace(std::make_pair(dueMs, id), std::move(fire));
    return id;
}

bool AlarmQueue::Cancel(AlarmId id) {
    for (auto it = m_alarms.begin(); it != m_alarms.end(); ++it) {
        if (it->first.second == id) {
            m_alarms.erase(it);
            return true;
        }
    }
    return false;
}

std::optional<std::uint64_t> AlarmQueue::NextDue() const {
    if (m_alarms.empty()) return std::nullopt;
    return m_alarms.begin()->first.first;
}

void AlarmQueue::FireDue(std::uint64_t nowMs) {
    // One at a time: a firing alarm may set or cancel others.
    while (!m_alarms.empty() && m_alarms.begin()->first.first <= nowMs) {
        auto node = m_alarms.extract(m_alarms.begin());
        node.mapped()();
    }
}

}  // namespace platform
