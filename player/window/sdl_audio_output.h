// sdl_audio_output.h: the player's real sound: MMSYSTEM's PCM streams mixed into one SDL2 audio
// device. Each clip is converted to the device's format when it starts (so the audio callback
// only adds samples), and streams are mixed with clipping, as a sound card with a mixer would.
// Timing stays with the platform clock: MMSYSTEM stops a stream when its time is up, and a stream
// whose samples run out first simply falls silent.
// Invariants: the stream table is touched only with the audio device locked.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/mmsystem/audio_output.h"

namespace player {

class SdlAudioOutput final : public platform::mmsystem::AudioOutput {
public:
    // Opens the default output device; null (with `error` set) when there is none.
    static std::unique_ptr<SdlAudioOutput> Open(std::string& error);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool Start(platform::mmsystem::StreamId id, const platform::mmsystem::PcmClip& clip) override;
    void Stop(platform::mmsystem::StreamId id) override;
    void Pause(platform::mmsystem::StreamId id) override;
    void Resume(platform::mmsystem::StreamId id) override;

private:
    struct Stream {
        std::vector<std::int16_t> samples;  // interleaved, in the device's format
        std::size_t next = 0;
        bool paused = false;
    };

    SdlAudioOutput(SDL_AudioDeviceID device, const SDL_AudioSpec& spec) : m_device(device), m_spec(spec) {}
    static void Callback(void* self, Uint8* out, int bytes);
    void Mix(std::int16_t* out, std::size_t count);
    bool Convert(const platform::mmsystem::PcmClip& clip, std::vector<std::int16_t>& out) const;

    SDL_AudioDeviceID m_device;
    SDL_AudioSpec m_spec;
    std::map<platform::mmsystem::StreamId, Stream> m_streams;
    std::vector<int> m_sum;  // the callback's mixing buffer
};

}  // namespace player
