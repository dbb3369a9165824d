// sound_playback.cpp: the two sound operations and the MCI play and stop of a file.
#include "korivan/sound/sound_playback.h"

#include "korivan/host/calling_window.h"
#include "korivan/host/library_state.h"
#include "korivan/host/pending_clicks.h"
#include "korivan/host/viewer_link.h"
#include "korivan/sound/mci_macros.h"
#include "korivan/sound/wave_devices.h"
#include "platform/api/kernel_files.h"
#include "platform/api/mmsystem_wave.h"
#include "platform/base/bounded_copy.h"

namespace {

// The attached instance of the context window, or 0.
HINSTANCE ServedInstance(DWORD window) {
    HINSTANCE viewerInstance = WindowInstance(static_cast<HWND>(LOWORD(window)));
    return AttachedInstance(viewerInstance) != nullptr ? viewerInstance : 0;
}

WORD Result16(LONG result) { return static_cast<WORD>(LOWORD(static_cast<DWORD>(result))); }

bool FileExists(LPCSTR file) {
    if (file == nullptr || file[0] == '\0') return false;
    OFSTRUCT found{};
    return OpenFile(file, &found, OF_EXIST) != HFILE_ERROR;
}

// Composes the one-file macro and hands it to Viewer; `sent` says whether it went.
LONG SendFileMacro(HINSTANCE viewerInstance, LPCSTR format, LPCSTR file, bool& sent) {
    char macro[MCI_MACRO_SIZE];
    sent = ComposeMciMacro(macro, format, file) != 0;
    return sent ? RunViewerMacro(viewerInstance, macro) : 0;
}

}  // namespace

WORD KRVPLAYSOUND(DWORD window, DWORD, DWORD, LPCSTR media, LPCSTR command, LPCSTR waveFile, WORD waveFlags) {
    CallingWindow(window, "KRVPLAYSOUND");
    HINSTANCE viewerInstance = ServedInstance(window);
    if (viewerInstance == 0) return 0;
    if (HasRealWaveDevice() == 0) return static_cast<WORD>(sndPlaySound(waveFile, waveFlags));
    char macro[MCI_MACRO_SIZE];
    if (ComposeMciMacro(macro, MCI_MACRO_FORMAT, media, command) == 0) return 0;
    return Result16(RunViewerMacro(viewerInstance, macro));
}

WORD PS(DWORD window, DWORD unused1, DWORD unused2, LPCSTR media, LPCSTR command, LPCSTR waveFile, WORD waveFlags) {
    return KRVPLAYSOUND(window, unused1, unused2, media, command, waveFile, waveFlags);
}

WORD KRVKILLANDPLAYMCISOUND(DWORD window, LPCSTR sound) {
    CallingWindow(window, "KRVKILLANDPLAYMCISOUND");
    HINSTANCE viewerInstance = ServedInstance(window);
    if (viewerInstance == 0) return 0;
    if (HasRealWaveDevice() == 0) {
        if (HasWaveDevice() == 0) return 0;
        sndPlaySound(sound, SND_NODEFAULT);
        return static_cast<WORD>(FlushPendingClicks());
    }
    // Everything is composed first: a sound too long for its play or (next time) its stop macro
    // stops nothing and is not remembered, so the next call still stops the sound that plays.
    char play[MCI_MACRO_SIZE];
    char stop[MCI_MACRO_SIZE];
    char nextStop[MCI_MACRO_SIZE];
    LibraryState& library = Library();
    if (ComposeMciMacro(play, MCI_KILL_PLAY_FORMAT, sound) == 0) return 0;
    if (ComposeMciMacro(nextStop, MCI_KILL_STOP_FORMAT, sound) == 0) return 0;
    if (ComposeMciMacro(stop, MCI_KILL_STOP_FORMAT, library.lastMciSound) == 0) return 0;
    RunViewerMacro(viewerInstance, stop);
    platform::base::CopyBounded(library.lastMciSound, sizeof library.lastMciSound, sound != nullptr ? sound : "");
    return Result16(RunViewerMacro(viewerInstance, play));
}

WORD KP(DWORD window, LPCSTR sound) { return KRVKILLANDPLAYMCISOUND(window, sound); }

WORD PlayMciSoundFile(HINSTANCE viewerInstance, LPCSTR file, WORD check) {
    if (HasRealWaveDevice() == 0) return 0;
    if (check != 0 && !FileExists(file)) return 0;
    bool sent = false;
    SendFileMacro(viewerInstance, MCI_PLAY_FILE_FORMAT, file, sent);
    return sent ? 1 : 0;
}

WORD StopMciSoundFile(HINSTANCE viewerInstance, LPCSTR file) {
    if (HasRealWaveDevice() == 0) return 0;
    if (!FileExists(file)) return 0;
    bool sent = false;
    return Result16(SendFileMacro(viewerInstance, MCI_STOP_FILE_FORMAT, file, sent));
}
