// sdl_audio_output.cpp: converting clips with SDL's audio streams and mixing them in the callback.
#include "player/window/sdl_audio_output.h"

#include <algorithm>

namespace player {

namespace {

constexpr int DEVICE_RATE = 44100;
constexpr int DEVICE_CHANNELS = 2;
constexpr int DEVICE_SAMPLES = 1024;  // about 23 ms a callback: short enough for clicks to feel immediate

SDL_AudioFormat SdlFormatOf(const platform::mmsystem::PcmFormat& format) {
    return format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
}

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = DEVICE_RATE;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = DEVICE_CHANNELS;
    wanted.samples = DEVICE_SAMPLES;
    wanted.callback = &SdlAudioOutput::Callback;
    SDL_AudioSpec obtained{};
    // The callback needs `this`, which exists only once the device is open: open paused, then set it.
    auto output = std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(0, wanted));
    wanted.userdata = output.get();
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    output->m_device = device;
    output->m_spec = obtained;
    // The callback mixes into this; sized here so that the audio thread never allocates.
    output->m_sum.reserve(static_cast<std::size_t>(obtained.samples) * obtained.channels);
    SDL_PauseAudioDevice(device, 0);
    return output;
}

SdlAudioOutput::~SdlAudioOutput() {
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::Convert(const platform::mmsystem::PcmClip& clip, std::vector<std::int16_t>& out) const {
    if (!clip.samples || clip.offset + clip.length > clip.samples->size()) return false;
    SDL_AudioStream* stream = SDL_NewAudioStream(SdlFormatOf(clip.format), static_cast<Uint8>(clip.format.channels),
                                                 static_cast<int>(clip.format.samplesPerSec), AUDIO_S16SYS,
                                                 m_spec.channels, m_spec.freq);
    if (!stream) return false;
    bool ok = SDL_AudioStreamPut(stream, clip.samples->data() + clip.offset, static_cast<int>(clip.length)) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        out.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(std::int16_t));
        int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size() * sizeof(std::int16_t)));
        ok = got >= 0;
        if (ok) out.resize(static_cast<std::size_t>(got) / sizeof(std::int16_t));
    }
    SDL_FreeAudioStream(stream);
    return ok;
}

bool SdlAudioOutput::Start(platform::mmsystem::StreamId id, const platform::mmsystem::PcmClip& clip) {
    Stream stream;
    if (!Convert(clip, stream.samples)) return false;
    SDL_LockAudioDevice(m_device);
    m_streams[id] = std::move(stream);
    SDL_UnlockAudioDevice(m_device);
    return true;
}

void SdlAudioOutput::Stop(platform::mmsystem::StreamId id) {
    SDL_LockAudioDevice(m_device);
    m_streams.erase(id);
    SDL_UnlockAudioDevice(m_device);
}

void SdlAudioOutput::Pause(platform::mmsystem::StreamId id) {
    SDL_LockAudioDevice(m_device);
    if (auto it = m_streams.find(id); it != m_streams.end()) it->second.paused = true;
    SDL_UnlockAudioDevice(m_device);
}

void SdlAudioOutput::Resume(platform::mmsystem::StreamId id) {
    SDL_LockAudioDevice(m_device);
    if (auto it = m_streams.find(id); it != m_streams.end()) it->second.paused = false;
    SDL_UnlockAudioDevice(m_device);
}

void SdlAudioOutput::Callback(void* self, Uint8* out, int bytes) {
    static_cast<SdlAudioOutput*>(self)->Mix(reinterpret_cast<std::int16_t*>(out),
                                            static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
}

// Runs on SDL's audio thread with the device locked.
void SdlAudioOutput::Mix(std::int16_t* out, std::size_t count) {
    std::vector<int>& sum = m_sum;
    sum.assign(count, 0);
    for (auto& [id, stream] : m_streams) {
        if (stream.paused) continue;
        std::size_t n = std::min(count, stream.samples.size() - stream.next);
        for (std::size_t i = 0; i < n; ++i) sum[i] += stream.samples[stream.next + i];
        stream.next += n;
    }
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<std::int16_t>(std::clamp(sum[i], -32768, 32767));
}

}  // namespace player
