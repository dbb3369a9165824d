// mmsystem_state.h: the state of MMSYSTEM on one booted machine, one member a concept: the wave
// devices, the audio output, the video decoder, the sndPlaySound player, the open MCI devices and
// the mmio files.
// Created last of the services and destroyed first; members are destroyed in reverse order, so
// whatever plays stops on an audio output that still exists, and open files close while KERNEL
// still runs.
// Elsewhere: each member's own file.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/mmsystem/audio_output.h"
#include "platform/mmsystem/video_decoder.h"

namespace platform {
class System;
}

namespace platform::mmsystem {

class WaveOutDevices;
class HeadlessAudioSink;
class MmioFiles;
class SoundPlayer;
class MciDeviceTable;

class MmState {
public:
    explicit MmState(System& system);
    ~MmState();
    MmState(const MmState&) = delete;
    MmState& operator=(const MmState&) = delete;

    WaveOutDevices& WaveOut() { return *m_waveOut; }
    AudioOutput& Audio() { return *m_audio; }
    // Replaces the audio output; null installs a fresh headless sink. Streams that the old output
    // was playing end with it (their timing goes on); the new one hears only of later streams.
    void SetAudio(std::unique_ptr<AudioOutput> output);
    HeadlessAudioSink* Headless() { return m_headless; }
    StreamId NextStreamId() { return m_nextStream++; }
    VideoDecoder& Video() { return *m_video; }
    // Replaces the video decoder; null installs FFmpeg's. Devices already open keep their streams.
    void SetVideo(std::unique_ptr<VideoDecoder> decoder);

    MmioFiles& Mmio() { return *m_mmio; }
    SoundPlayer& Sound() { return *m_sound; }
    MciDeviceTable& Mci() { return *m_mci; }

    void CheckInvariants() const;

private:
    System& m_system;
    std::unique_ptr<WaveOutDevices> m_waveOut;
    std::unique_ptr<AudioOutput> m_audio;
    HeadlessAudioSink* m_headless = nullptr;  // m_audio when it is the headless sink
    StreamId m_nextStream = 1;
    std::unique_ptr<VideoDecoder> m_video;
    std::unique_ptr<MmioFiles> m_mmio;
    std::unique_ptr<SoundPlayer> m_sound;
    std::unique_ptr<MciDeviceTable> m_mci;
};

// MMSYSTEM of the current machine.
MmState& Mm();

}  // namespace platform::mmsystem
