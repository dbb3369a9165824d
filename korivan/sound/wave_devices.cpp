// wave_devices.cpp: the device probes. Only the real-device probe is remembered: the count is
// cheap and attach asks it for every instance.
#include "korivan/sound/wave_devices.h"

#include "korivan/host/library_state.h"
#include "platform/api/kernel_strings.h"
#include "platform/api/mmsystem_wave.h"

namespace {

constexpr char PC_SPEAKER_DRIVER[] = "Sound Driver for PC-Speaker";

}  // namespace

WORD HasWaveDevice() { return waveOutGetNumDevs() != 0 ? 1 : 0; }

WORD HasRealWaveDevice() {
    LibraryState& library = Library();
    if (library.waveProbeDone != 0) return library.realWaveDevice;
    library.waveProbeDone = 1;
    UINT count = waveOutGetNumDevs();
    for (UINT device = 0; device < count; ++device) {
        WAVEOUTCAPS caps{};
        if (waveOutGetDevCaps(device, &caps, sizeof caps) != MMSYSERR_NOERROR) continue;
        // The name is the driver's: terminated here so that the comparison stays inside it.
        caps.szPname[sizeof caps.szPname - 1] = '\0';
        if (lstrcmp(caps.szPname, PC_SPEAKER_DRIVER) != 0) {
            library.realWaveDevice = 1;
            break;
        }
    }
    return library.realWaveDevice;
}
