// mmsystem_state.cpp: bringing MMSYSTEM up on a machine and reaching it.
#include "platform/mmsystem/mmsystem_state.h"

#include <cassert>

#include "platform/core/system.h"
#include "platform/mmsystem/ffmpeg_video.h"
#include "platform/mmsystem/headless_audio.h"
#include "platform/mmsystem/mci_device_table.h"
#include "platform/mmsystem/mmio.h"
#include "platform/mmsystem/sound_player.h"
#include "platform/mmsystem/wave_out.h"

namespace platform::mmsystem {

MmState::MmState(System& system)
    : m_system(system), m_waveOut(std::make_unique<WaveOutDevices>(system.Config().waveDevices)) {
    SetAudio(nullptr);
    SetVideo(nullptr);
    m_mmio = std::make_unique<MmioFiles>();
    m_sound = std::make_unique<SoundPlayer>(system, *this);
    m_mci = std::make_unique<MciDeviceTable>(system, *this);
}

MmState::~MmState() = default;

void MmState::SetAudio(std::unique_ptr<AudioOutput> output) {
    if (output) {
        m_headless = nullptr;
        m_audio = std::move(output);
        return;
    }
    auto sink = std::make_unique<HeadlessAudioSink>(m_system.GetClock(), m_system.Config().keepHistory);
    m_headless = sink.get();
    m_audio = std::move(sink);
}

void MmState::SetVideo(std::unique_ptr<VideoDecoder> decoder) {
    m_video = decoder ? std::move(decoder) : MakeFfmpegVideoDecoder();
}

void MmState::CheckInvariants() const {
    assert(m_audio != nullptr);
    assert(m_headless == nullptr || m_headless == m_audio.get());
    m_mmio->CheckInvariants();
    m_sound->CheckInvariants();
    m_mci->CheckInvariants();
}

MmState& Mm() { return Sys().Mm(); }

void SetAudioOutput(std::unique_ptr<AudioOutput> output) { Mm().SetAudio(std::move(output)); }

HeadlessAudioSink* HeadlessSink() { return Mm().Headless(); }

void SetVideoDecoder(std::unique_ptr<VideoDecoder> decoder) { Mm().SetVideo(std::move(decoder)); }

}  // namespace platform::mmsystem
