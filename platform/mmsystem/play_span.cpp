// play_span.cpp: the media timeline.
#include "platform/mmsystem/play_span.h"

namespace platform::mmsystem {

void PlaySpan::Play(std::uint64_t fromMs, std::uint64_t toMs, std::uint64_t nowMs) {
    m_position = fromMs;
    m_to = toMs < fromMs ? fromMs : toMs;
    m_runStart = nowMs;
    m_state = State::Playing;
}

void PlaySpan::Pause(std::uint64_t nowMs) {
    if (m_state != State::Playing) return;
    m_position = Position(nowMs);
    m_state = State::Paused;
}

void PlaySpan::Resume(std::uint64_t nowMs) {
    if (m_state != State::Paused) return;
    m_runStart = nowMs;
    m_state = State::Playing;
}

void PlaySpan::Stop(std::uint64_t nowMs) {
    m_position = Position(nowMs);
    m_state = State::Stopped;
}

void PlaySpan::Seek(std::uint64_t positionMs) {
    m_position = positionMs;
    m_to = positionMs;
    m_state = State::Stopped;
}

void PlaySpan::Finish() {
    m_position = m_to;
    m_state = State::Stopped;
}

std::uint64_t PlaySpan::Position(std::uint64_t nowMs) const {
    if (m_state != State::Playing) return m_position;
    std::uint64_t ran = nowMs > m_runStart ? nowMs - m_runStart : 0;
    std::uint64_t position = m_position + ran;
    return position > m_to ? m_to : position;
}

std::uint64_t PlaySpan::EndsAt() const {
    if (m_state == State::Stopped) return m_runStart;
    return m_runStart + (m_to - m_position);
}

}  // namespace platform::mmsystem
