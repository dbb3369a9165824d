// stop_signals.cpp: a lock-free atomic, the one thing the handler touches.
#include "player/run/stop_signals.h"

#include <csignal>

#include <atomic>

namespace player {

namespace {

// Keeps the first stop signal in one atomic that the handler sets and other code polls, so that no
// logging or closing of files happens inside the handler.
std::atomic<int> g_caught{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may touch only lock-free atomics");

void NoteStopSignal(int signal) {
    int none = 0;
    // Succeeds only while the value is 0: after SIGINT, a SIGTERM leaves SIGINT noted.
    g_caught.compare_exchange_strong(none, signal);
}

}  // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = &NoteStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int CaughtStopSignal() { return g_caught.load(); }

std::string_view StopSignalName(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        default: return "a signal";
    }
}

}  // namespace player
