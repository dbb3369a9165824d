// play_span.h: the timeline of one piece of media being played: where it is, in milliseconds of
// media, as the platform clock runs. States and their transitions:
//   Stopped --Play--> Playing --Pause--> Paused --Resume--> Playing
//   Playing/Paused --Stop--> Stopped (at the position reached); any state --Seek--> Stopped
//   Playing reaches its end --Finish--> Stopped (at the end)
// Invariants: the position never passes the span's end; a paused span's position does not move.
// Elsewhere: what plays (the MCI devices, the sound player), when the end is due (the alarm queue).
#pragma once

#include <cstdint>

namespace platform::mmsystem {

class PlaySpan {
public:
    enum class State { Stopped, Playing, Paused };

    // Plays from fromMs to toMs (fromMs <= toMs) starting at nowMs.
    void Play(std::uint64_t fromMs, std::uint64_t toMs, std::uint64_t nowMs);
    void Pause(std::uint64_t nowMs);
    void Resume(std::uint64_t nowMs);
    void Stop(std::uint64_t nowMs);
    void Seek(std::uint64_t positionMs);
    void Finish();

    State GetState() const { return m_state; }
    bool IsPlaying() const { return m_state == State::Playing; }
    bool IsPaused() const { return m_state == State::Paused; }
    std::uint64_t Position(std::uint64_t nowMs) const;
    std::uint64_t End() const { return m_to; }
    // The clock time at which a playing span reaches its end.
    std::uint64_t EndsAt() const;

private:
    State m_state = State::Stopped;
    std::uint64_t m_position = 0;   // where the current run began, or where the span stands
    std::uint64_t m_to = 0;
    std::uint64_t m_runStart = 0;   // clock time the current run began (Playing only)
};

}  // namespace platform::mmsystem
