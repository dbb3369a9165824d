// sound_player.h: the one sound of sndPlaySound: at most one plays at a time, a new one replaces
// it, and its end is an alarm on the platform clock (a synchronous caller lets time run to it).
// States: Idle --Play--> Playing --(end alarm, Stop, next Play)--> Idle; a looping sound re-arms
// its end alarm instead of going idle.
// Invariants: a stream and an end alarm exist exactly while a sound plays; both go with it.
// Elsewhere: the flat call and its flags (wave_api.cpp), the sound file (wave_file.h).
#pragma once

#include <cstdint>

#include "platform/core/alarm_queue.h"
#include "platform/mmsystem/audio_output.h"
#include "platform/mmsystem/wave_file.h"

namespace platform {
class System;
}

namespace platform::mmsystem {

class MmState;

enum class SoundRepeat { Once, Loop };

class SoundPlayer {
public:
    SoundPlayer(System& system, MmState& mm) : m_system(system), m_mm(mm) {}
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Stops what plays and starts the sound. False when the audio output refuses it.
    bool Play(const WaveSound& sound, SoundRepeat repeat);
    void Stop();
    bool IsPlaying() const { return m_stream != 0; }
    // When the sound that plays reaches its end (the end of its current run, when it loops).
    std::uint64_t EndsAtMs() const { return m_endsAtMs; }

    void CheckInvariants() const;

private:
    bool StartRun();
    void ArmEnd();
    void OnEnd();

    System& m_system;
    MmState& m_mm;
    WaveSound m_sound;
    SoundRepeat m_repeat = SoundRepeat::Once;
    StreamId m_stream = 0;  // 0: nothing plays
    AlarmQueue::AlarmId m_endAlarm = 0;
    std::uint64_t m_endsAtMs = 0;
};

}  // namespace platform::mmsystem
