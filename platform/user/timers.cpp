// timers.cpp: setting, killing and scheduling window timers.
#include "platform/user/timers.h"

#include <algorithm>

namespace platform::user {

namespace {
// An interval of 0 would make a timer due again at the very moment it fired, and a loop that
// serves due timers would never see time move; one clock step is the shortest period.
constexpr UINT MIN_PERIOD = 1;
}  // namespace

UINT TimerTable::Set(HWND hwnd, UINT id, UINT elapse, TIMERPROC proc, std::uint64_t now) {
    UINT period = std::max(elapse, MIN_PERIOD);
    if (hwnd == 0) {
        // Windows picks the id of a timer without a window; skip ids still in use after a wrap.
        for (unsigned tries = 0; tries < 0x10000; ++tries) {
            UINT candidate = m_nextFreeId;
            m_nextFreeId = static_cast<UINT>(m_nextFreeId == 0x7FFF ? 1 : m_nextFreeId + 1);
            if (Find(0, candidate) == nullptr) {
                id = candidate;
                break;
            }
        }
        if (Find(0, id) != nullptr || id == 0) return 0;
    } else {
        for (Timer& t : m_timers) {
            if (t.hwnd == hwnd && t.id == id) {
                t.period = period;
                t.proc = proc;
                t.due = now + period;
                t.serial = m_nextSerial++;
                return id;
            }
        }
    }
    m_timers.push_back(Timer{hwnd, id, period, proc, now + period, m_nextSerial++});
    return id == 0 && hwnd != 0 ? 1 : id;
}

bool TimerTable::Kill(HWND hwnd, UINT id) {
    auto it = std::find_if(m_timers.begin(), m_timers.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == m_timers.end()) return false;
    m_timers.erase(it);
    return true;
}

void TimerTable::KillWindow(HWND hwnd) {
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
                   m_timers.end());
}

const Timer* TimerTable::Due(HWND filter, std::uint64_t now) const {
    const Timer* best = nullptr;
    for (const Timer& t : m_timers) {
        if (t.due > now || (filter != 0 && t.hwnd != filter)) continue;
        if (best == nullptr || t.due < best->due || (t.due == best->due && t.serial < best->serial)) best = &t;
    }
    return best;
}

std::optional<std::uint64_t> TimerTable::NextDueTime() const {
    std::optional<std::uint64_t> next;
    for (const Timer& t : m_timers) {
        if (!next || t.due < *next) next = t.due;
    }
    return next;
}

void TimerTable::Fired(HWND hwnd, UINT id, std::uint64_t now) {
    for (Timer& t : m_timers) {
        if (t.hwnd == hwnd && t.id == id) {
            t.due = now + t.period;
            t.serial = m_nextSerial++;
            return;
        }
    }
}

const Timer* TimerTable::Find(HWND hwnd, UINT id) const {
    for (const Timer& t : m_timers) {
        if (t.hwnd == hwnd && t.id == id) return &t;
    }
    return nullptr;
}

}  // namespace platform::user
