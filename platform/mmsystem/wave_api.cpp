// wave_api.cpp: the flat wave-output calls and sndPlaySound, with the sound event each call logs.
#include <cstring>
#include <string>

#include "platform/api/kernel_files.h"
#include "platform/api/mmsystem_wave.h"
#include "platform/base/bounded_copy.h"
#include "platform/core/system.h"
#include "platform/mmsystem/blocking_wait.h"
#include "platform/mmsystem/mmsystem_state.h"
#include "platform/mmsystem/sound_player.h"
#include "platform/mmsystem/wave_file.h"
#include "platform/mmsystem/wave_out.h"

using platform::Sys;
using platform::mmsystem::Mm;

namespace {

// Longer than any DOS path or "title+element" name; longer names are refused unread.
constexpr std::size_t MAX_SOUND_NAME = 255;

// Windows 3.1 set WIN.INI's [sounds] SystemDefault to DING.WAV in the Windows folder; the
// machine keeps that setting, so the default sound is whatever that file holds, if it exists.
std::string DefaultSoundName() {
    std::string name = Sys().Config().windowsDir;
    if (!name.empty() && name.back() != '\\') name += '\\';
    return name + "DING.WAV";
}

BOOL PlaySoundFile(const std::string& name, UINT flags) {
    using namespace platform::mmsystem;
    if (Mm().WaveOut().Count() == 0) return FALSE;
    if ((flags & SND_MEMORY) != 0) {
        Sys().Log().Error("sndPlaySound: sounds in memory (SND_MEMORY) are not supported");
        return FALSE;
    }
    SoundPlayer& player = Mm().Sound();
    if ((flags & SND_NOSTOP) != 0 && player.IsPlaying()) return FALSE;
    player.Stop();
    WaveLoad load = LoadWaveFile("sndPlaySound", name);
    if (load.error != WaveError::None) {
        if ((flags & SND_NODEFAULT) != 0) return FALSE;
        // A machine without a default sound simply has none: not a refusal to report.
        std::string fallback = DefaultSoundName();
        OFSTRUCT found{};
        if (OpenFile(fallback.c_str(), &found, OF_EXIST) == HFILE_ERROR) return FALSE;
        load = LoadWaveFile("sndPlaySound", fallback);
        if (load.error != WaveError::None) return FALSE;
    }
    bool async = (flags & SND_ASYNC) != 0;
    SoundRepeat repeat = async && (flags & SND_LOOP) != 0 ? SoundRepeat::Loop : SoundRepeat::Once;
    return player.Play(load.sound, repeat) ? TRUE : FALSE;
}

void LogSound(LPCSTR file, std::size_t length, UINT flags, BOOL result) {
    platform::Event event("sound");
    if (file == nullptr) {
        event.Null("file");
    } else {
        event.Str("file", std::string_view(file, length));
    }
    Sys().Log().Write(event.Int("flags", flags).Int("result", result));
}

}  // namespace

UINT waveOutGetNumDevs() { return Mm().WaveOut().Count(); }

MMRESULT waveOutGetDevCaps(UINT deviceId, WAVEOUTCAPS* caps, UINT size) {
    if (!Mm().WaveOut().Has(deviceId)) return MMSYSERR_BADDEVICEID;
    if (caps == nullptr) return MMSYSERR_INVALPARAM;
    WAVEOUTCAPS full = Mm().WaveOut().Caps(deviceId);
    std::memcpy(caps, &full, size < sizeof(full) ? size : sizeof(full));
    return MMSYSERR_NOERROR;
}

BOOL sndPlaySound(LPCSTR name, UINT flags) {
    if (name == nullptr) {
        BOOL stopped = Mm().WaveOut().Count() == 0 ? FALSE : TRUE;
        if (stopped) Mm().Sound().Stop();
        LogSound(nullptr, 0, flags, stopped);
        return stopped;
    }
    std::size_t length = platform::base::BoundedLength(name, MAX_SOUND_NAME + 1);
    BOOL result = FALSE;
    if (length > MAX_SOUND_NAME) {
        Sys().Log().Error("sndPlaySound: the sound's name is too long");
    } else {
        result = PlaySoundFile(std::string(name, length), flags);
    }
    LogSound(name, length > MAX_SOUND_NAME ? MAX_SOUND_NAME : length, flags, result);
    // A synchronous sound returns once it has played: the clock runs on by its length.
    if (result && (flags & SND_ASYNC) == 0) platform::mmsystem::LetTimeRunTo(Mm().Sound().EndsAtMs());
    return result;
}
