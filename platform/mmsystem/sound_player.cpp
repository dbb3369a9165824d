// sound_player.cpp: playing the one sndPlaySound sound.
#include "platform/mmsystem/sound_player.h"

#include <cassert>

#include "platform/core/system.h"
#include "platform/mmsystem/mmsystem_state.h"

namespace platform::mmsystem {

SoundPlayer::~SoundPlayer() { Stop(); }

bool SoundPlayer::Play(const WaveSound& sound, SoundRepeat repeat) {
    Stop();
    m_sound = sound;
    m_repeat = repeat;
    if (!StartRun()) return false;
    ArmEnd();
    return true;
}

bool SoundPlayer::StartRun() {
    PcmClip clip;
    clip.source = m_sound.dosPath;
    clip.format = m_sound.format;
    clip.samples = m_sound.samples;
    clip.offset = 0;
    clip.length = m_sound.samples ? m_sound.samples->size() : 0;
    clip.durationMs = m_sound.LengthMs();
    StreamId id = m_mm.NextStreamId();
    if (!m_mm.Audio().Start(id, clip)) {
        m_system.Log().Error("sndPlaySound: the audio output refused " + m_sound.dosPath);
        return false;
    }
    m_stream = id;
    m_endsAtMs = m_system.GetClock().NowMs() + clip.durationMs;
    return true;
}

void SoundPlayer::ArmEnd() {
    m_endAlarm = m_system.Alarms().At(m_endsAtMs, [this] { OnEnd(); });
}

void SoundPlayer::OnEnd() {
    m_endAlarm = 0;
    m_mm.Audio().Stop(m_stream);
    m_stream = 0;
    if (m_repeat != SoundRepeat::Loop) return;
    // A loop starts its next run where the last one was due to end, so it keeps in step.
    std::uint64_t dueAt = m_endsAtMs;
    if (!StartRun()) return;
    m_endsAtMs = dueAt + m_sound.LengthMs();
    if (m_sound.LengthMs() == 0) {  // an empty loop would fire forever at one instant
        Stop();
        return;
    }
    ArmEnd();
}

void SoundPlayer::Stop() {
    if (m_endAlarm != 0) m_system.Alarms().Cancel(m_endAlarm);
    m_endAlarm = 0;
    if (m_stream != 0) m_mm.Audio().Stop(m_stream);
    m_stream = 0;
}

void SoundPlayer::CheckInvariants() const {
    assert(m_stream != 0 || m_endAlarm == 0);
}

}  // namespace platform::mmsystem
