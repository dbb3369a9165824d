// headless_audio.h: the audio output of a machine without sound hardware: it plays nothing and
// keeps a record of every stream it was given (what, how long, when it started, paused, resumed
// and stopped), which tests and headless runs read back; a machine that keeps no history drops a
// stream's record when it stops. It can be told to refuse the next starts, as a busy or missing
// sound card would.
// Invariants: records are kept in start order; a record's state changes only by its own stream.
// Elsewhere: the interface (audio_output.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/mmsystem/audio_output.h"

namespace platform {
class Clock;
}

namespace platform::mmsystem {

enum class StreamState { Playing, Paused, Stopped };

struct StreamRecord {
    StreamId id = 0;
    std::string source;
    PcmFormat format;
    std::size_t offset = 0;         // where in the sound's samples it began, in bytes
    std::size_t bytes = 0;          // how many sample bytes it was given
    std::uint64_t durationMs = 0;
    std::uint64_t startedAtMs = 0;  // platform clock
    std::optional<std::uint64_t> stoppedAtMs;
    int pauses = 0;
    StreamState state = StreamState::Playing;
};

class HeadlessAudioSink final : public AudioOutput {
public:
    HeadlessAudioSink(const Clock& clock, bool keepStopped) : m_clock(clock), m_keepStopped(keepStopped) {}

    bool Start(StreamId id, const PcmClip& clip) override;
    void Stop(StreamId id) override;
    void Pause(StreamId id) override;
    void Resume(StreamId id) override;

    const std::vector<StreamRecord>& Streams() const { return m_streams; }
    // How many streams are playing (not paused, not stopped) right now.
    std::size_t PlayingCount() const;
    // The next count starts fail; 0 stops the failures.
    void FailNextStarts(int count) { m_failStarts = count > 0 ? count : 0; }

private:
    StreamRecord* Find(StreamId id);

    const Clock& m_clock;
    bool m_keepStopped;
    std::vector<StreamRecord> m_streams;
    int m_failStarts = 0;
};

// The current machine's headless sink, or nullptr when another output is installed.
HeadlessAudioSink* HeadlessSink();

}  // namespace platform::mmsystem
