// clock.cpp: the real clock; the virtual one lives wholly in its header.
#include "platform/core/clock.h"

#include <thread>

namespace platform {

RealClock::RealClock() : m_start(std::chrono::steady_clock::now()) {}

std::uint64_t RealClock::NowMs() const {
    auto elapsed = std::chrono::steady_clock::now() - m_start;
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void RealClock::AdvanceTo(std::uint64_t ms) {
    std::this_thread::sleep_until(m_start + std::chrono::milliseconds(ms));
}

}  // namespace platform
