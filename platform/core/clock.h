// clock.h: the platform's time. Virtual in tests and headless runs: it moves only when something
// advances it (the message loop's wait, a blocking call, a busy wait), so every run is
// deterministic. Real in a window: it follows the steady system clock.
// Invariant: NowMs never goes backwards.
#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the platform booted.
    virtual std::uint64_t NowMs() const = 0;
    // Lets time pass until `ms`: a virtual clock jumps there, a real one sleeps. Earlier times do nothing.
    virtual void AdvanceTo(std::uint64_t ms) = 0;
    virtual bool IsVirtual() const = 0;

    void Advance(std::uint64_t ms) { AdvanceTo(NowMs() + ms); }
};

class VirtualClock final : public Clock {
public:
    std::uint64_t NowMs() const override { return m_now; }
    void AdvanceTo(std::uint64_t ms) override {
        if (ms > m_now) m_now = ms;
    }
    bool IsVirtual() const override { return true; }

private:
    std::uint64_t m_now = 0;
};

class RealClock final : public Clock {
public:
    RealClock();
    std::uint64_t NowMs() const override;
    void AdvanceTo(std::uint64_t ms) override;
    bool IsVirtual() const override { return false; }

private:
    std::chrono::steady_clock::time_point m_start;
};

}  // namespace platform
