// audio_output.h: the seam between MMSYSTEM and whatever makes sound: PCM clips started, paused,
// resumed and stopped as numbered streams. The output never decides timing: the platform clock
// does, and MMSYSTEM stops each stream when the clock says it has played (or earlier).
// Invariants: a stream id is used for one Start only; Stop, Pause and Resume of an unknown or
// stopped stream do nothing. Outputs may mix streams: MMSYSTEM does not model device contention.
// Elsewhere: the default headless sink (headless_audio.h); the player's real output lives outside
// the platform and is installed with SetAudioOutput.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::mmsystem {

struct PcmFormat {
    std::uint16_t channels = 0;       // 1 or 2
    std::uint32_t samplesPerSec = 0;  // per channel
    std::uint16_t bitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little-endian)
    std::uint16_t blockAlign = 0;     // bytes of one sample frame: channels * bitsPerSample / 8
};

// A run of one sound's samples. The bytes are shared so an output may keep them while it plays.
struct PcmClip {
    std::string source;  // the DOS path the sound came from, for diagnostics and tests
    PcmFormat format;
    std::shared_ptr<const std::vector<std::uint8_t>> samples;  // the whole data chunk
    std::size_t offset = 0;        // first byte to play; a whole number of frames
    std::size_t length = 0;        // bytes to play; a whole number of frames, within samples
    std::uint64_t durationMs = 0;  // how long the clock lets it play
};

using StreamId = std::uint64_t;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Begins playing clip as stream id. False when the output cannot: MMSYSTEM then reports a
    // device failure to its caller.
    virtual bool Start(StreamId id, const PcmClip& clip) = 0;
    virtual void Stop(StreamId id) = 0;
    virtual void Pause(StreamId id) = 0;
    virtual void Resume(StreamId id) = 0;
};

// Installs the current machine's audio output; null puts the headless sink back.
void SetAudioOutput(std::unique_ptr<AudioOutput> output);

}  // namespace platform::mmsystem
