// wave_file.cpp: MCI open, status, play (with notification to the window), stop and close.
#include "korivan/shows/wave_file.h"

#include "korivan/host/library_state.h"
#include "korivan/sound/wave_devices.h"
#include "platform/api/mmsystem_mci.h"

namespace {

DWORD_PTR Parameters(void* block) { return reinterpret_cast<DWORD_PTR>(block); }

bool IsPlaying(MCIDEVICEID device) {
    MCI_STATUS_PARMS status{};
    status.dwItem = MCI_STATUS_MODE;
    if (mciSendCommand(device, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, Parameters(&status)) != 0) return false;
    return status.dwReturn == MCI_MODE_PLAY;
}

}  // namespace

WORD PlayWaveFile(HWND window, HINSTANCE viewerInstance, LPCSTR file, WORD configurationCheck) {
    if (HasRealWaveDevice() != 1) return 0;
    InstanceRecord* instance = AttachedInstance(viewerInstance);
    if (instance == nullptr) return 0;
    if (configurationCheck != 0 && (instance->mciConfigFlags & CFG_SOUND) == 0) return 0;
    if (instance->mciDeviceId == 0) {
        MCI_OPEN_PARMS open{};
        open.lpstrDeviceType = "WAVEAUDIO";
        open.lpstrElementName = file;
        if (mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_WAIT, Parameters(&open)) != 0) return 0;
        instance->mciDeviceId = open.wDeviceID;
    } else if (IsPlaying(instance->mciDeviceId)) {
        return 1;
    }
    MCI_PLAY_PARMS play{};
    play.dwCallback = window;
    return mciSendCommand(instance->mciDeviceId, MCI_PLAY, MCI_NOTIFY, Parameters(&play)) == 0 ? 1 : 0;
}

void StopWaveFile(WORD device) {
    if (HasRealWaveDevice() != 1 || device == 0) return;
    MCI_GENERIC_PARMS generic{};
    mciSendCommand(device, MCI_STOP, MCI_WAIT, Parameters(&generic));
    mciSendCommand(device, MCI_CLOSE, MCI_WAIT, Parameters(&generic));
}
