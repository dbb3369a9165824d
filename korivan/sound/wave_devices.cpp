// wave_devices.cpp: the device probes, asked of MMSYSTEM on every call.
#include "korivan/sound/wave_devices.h"

#include <cstring>

#include "platform/api/mmsystem_wave.h"

namespace {

constexpr char PC_SPEAKER_DRIVER[] = "Sound Driver for PC-Speaker";

}  // namespace

WORD HasWaveDevice() { return waveOutGetNumDevs() != 0 ? 1 : 0; }

WORD HasRealWaveDevice() {
    UINT count = waveOutGetNumDevs();
    for (UINT device = 0; device < count; ++device) {
        WAVEOUTCAPS caps{};
        if (waveOutGetDevCaps(device, &caps, sizeof caps) != 0) continue;
        caps.szPname[sizeof caps.szPname - 1] = '\0';
        if (std::strcmp(caps.szPname, PC_SPEAKER_DRIVER) != 0) return 1;
    }
    return 0;
}
