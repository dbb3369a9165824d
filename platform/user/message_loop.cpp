// message_loop.cpp: the order in which messages are taken, and the loop driver.
#include "platform/user/message_loop.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/api/kernel_tasks.h"
#include "platform/api/user.h"
#include "platform/core/system.h"
#include "platform/kernel/kernel_state.h"
#include "platform/kernel/tasks.h"
#include "platform/user/input_hooks.h"
#include "platform/user/message_queue.h"
#include "platform/user/painting.h"
#include "platform/user/timers.h"
#include "platform/user/user_state.h"
#include "platform/user/window_manager.h"

namespace platform::user {

namespace {

// A window procedure that posts to itself for ever would hold a single-threaded machine at one
// moment for ever; this many messages without the clock moving is taken as that.
constexpr unsigned MAX_MESSAGES_AT_ONE_TIME = 200000;

std::uint64_t Now() { return Sys().GetClock().NowMs(); }

MSG Made(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg{hwnd, message, wParam, lParam, static_cast<DWORD>(Now()), User().Queue().lastPos};
    return msg;
}

bool TakePosted(MSG& msg, HWND filter, UINT filterMin, UINT filterMax, bool remove) {
    auto& posted = User().Queue().Posted();
    auto it = std::find_if(posted.begin(), posted.end(), [&](const MSG& m) {
        return (filter == 0 || m.hwnd == filter) && InFilter(m.message, filterMin, filterMax);
    });
    if (it == posted.end()) return false;
    msg = *it;
    if (remove) posted.erase(it);
    return true;
}

kernel::Task* CurrentTask() { return kernel::Kernel().Tasks().Find(User().Queue().Task()); }

bool TakeTaskMessage(MSG& msg, HWND filter, UINT filterMin, UINT filterMax, bool remove) {
    kernel::Task* task = CurrentTask();
    if (filter != 0 || task == nullptr || task->pending.empty()) return false;
    const kernel::AppMessage& m = task->pending.front();
    if (!InFilter(m.message, filterMin, filterMax)) return false;
    msg = Made(0, m.message, m.wParam, m.lParam);
    if (remove) task->pending.pop_front();
    return true;
}

bool TakeQuit(MSG& msg, bool remove) {
    kernel::Task* task = CurrentTask();
    if (task == nullptr || !task->quitRequested) return false;
    msg = Made(0, WM_QUIT, task->exitCode, 0);
    if (remove) task->quitRequested = false;
    return true;
}

bool TakePaint(MSG& msg, HWND filter, UINT filterMin, UINT filterMax) {
    if (!InFilter(WM_PAINT, filterMin, filterMax)) return false;
    HWND h = NextWindowToPaint(filter);
    if (h == 0) return false;
    msg = Made(h, WM_PAINT, 0, 0);
    return true;
}

bool TakeTimer(MSG& msg, HWND filter, UINT filterMin, UINT filterMax, bool remove) {
    if (!InFilter(WM_TIMER, filterMin, filterMax)) return false;
    const Timer* t = User().Timers().Due(filter, Now());
    if (t == nullptr) return false;
    msg = Made(t->hwnd, WM_TIMER, t->id, reinterpret_cast<LPARAM>(t->proc));
    if (remove) User().Timers().Fired(t->hwnd, t->id, Now());
    return true;
}

bool IsQuitPending() {
    const kernel::Task* task = CurrentTask();
    return task != nullptr && task->quitRequested;
}

}  // namespace

bool TakeMessage(MSG& msg, HWND filter, UINT filterMin, UINT filterMax, bool remove) {
    bool found = TakePosted(msg, filter, filterMin, filterMax, remove) ||
                 TakeTaskMessage(msg, filter, filterMin, filterMax, remove) || TakeQuit(msg, remove) ||
                 PeekInput(filter, filterMin, filterMax, remove, msg) || TakePaint(msg, filter, filterMin, filterMax) ||
                 TakeTimer(msg, filter, filterMin, filterMax, remove);
    if (found && remove) User().Queue().lastPos = msg.pt;
    return found;
}

std::optional<std::uint64_t> NextWakeTime() {
    std::optional<std::uint64_t> timer = User().Timers().NextDueTime();
    std::optional<std::uint64_t> alarm = Sys().Alarms().NextDue();
    if (!timer) return alarm;
    if (!alarm) return timer;
    return std::min(*timer, *alarm);
}

void SetMessagePreview(MessagePreview preview) { User().Queue().preview = std::move(preview); }

bool DispatchNext() {
    Sys().Alarms().FireDue(Now());
    MSG msg{};
    if (!TakeMessage(msg, 0, 0, 0, true)) return false;
    // A copy: the preview may run a macro that removes or replaces itself.
    if (MessagePreview preview = User().Queue().preview; preview && preview(msg)) return true;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
    return true;
}

namespace {

// Serves what waits at the present time; Idle when nothing is left.
LoopEnd Drain() {
    for (unsigned served = 0; served < MAX_MESSAGES_AT_ONE_TIME; ++served) {
        if (IsQuitPending()) return LoopEnd::Quit;
        if (!DispatchNext()) return LoopEnd::Idle;
    }
    Sys().Log().Error("message loop: " + std::to_string(MAX_MESSAGES_AT_ONE_TIME) +
                      " messages came without time passing; the loop gave up on this moment");
    return LoopEnd::Runaway;
}

}  // namespace

LoopEnd RunUntilIdle() { return Drain(); }

LoopEnd RunFor(std::uint64_t ms) {
    Clock& clock = Sys().GetClock();
    const std::uint64_t end = clock.NowMs() + ms;
    for (;;) {
        LoopEnd drained = Drain();
        if (drained != LoopEnd::Idle) {
            if (drained == LoopEnd::Runaway) clock.AdvanceTo(end);
            return drained;
        }
        // Draining served everything due by now, so the next wake is later; the check keeps a
        // clock that cannot move from holding the loop.
        std::optional<std::uint64_t> next = NextWakeTime();
        if (!next || *next > end || *next <= clock.NowMs()) break;
        clock.AdvanceTo(*next);
    }
    clock.AdvanceTo(end);
    LoopEnd last = Drain();
    return last == LoopEnd::Idle ? LoopEnd::TimeUp : last;
}

}  // namespace platform::user
