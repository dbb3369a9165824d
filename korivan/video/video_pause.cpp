// video_pause.cpp: one MCI command chosen by the device's mode.
#include "korivan/video/video_pause.h"

#include "korivan/sound/wave_devices.h"
#include "platform/api/mmsystem_mci.h"

namespace {

DWORD_PTR Block(auto& parameters) { return reinterpret_cast<DWORD_PTR>(&parameters); }

}  // namespace

WORD ToggleVideoPause(WORD device) {
    if (device == 0 || HasRealWaveDevice() == 0) return 0;
    MCI_STATUS_PARMS status{};
    status.dwItem = MCI_STATUS_MODE;
    if (mciSendCommand(device, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, Block(status)) != 0) return 0;
    MCIERROR result = 0;
    switch (status.dwReturn) {
        case MCI_MODE_STOP: {
            MCI_SEEK_PARMS seek{};
            if (mciSendCommand(device, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, Block(seek)) != 0) return 0;
            MCI_PLAY_PARMS play{};
            result = mciSendCommand(device, MCI_PLAY, MCI_MCIAVI_PLAY_FULLSCREEN, Block(play));
            break;
        }
        case MCI_MODE_PAUSE: {
            MCI_GENERIC_PARMS resume{};
            result = mciSendCommand(device, MCI_RESUME, 0, Block(resume));
            break;
        }
        case MCI_MODE_PLAY: {
            MCI_GENERIC_PARMS pause{};
            result = mciSendCommand(device, MCI_PAUSE, MCI_WAIT, Block(pause));
            break;
        }
        default: return 0;
    }
    return result == 0 ? 1 : 0;
}
