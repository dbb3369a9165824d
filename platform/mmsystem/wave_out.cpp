// wave_out.cpp: the wave-output device list.
#include "platform/mmsystem/wave_out.h"

#include <cassert>

#include "platform/base/bounded_copy.h"

namespace platform::mmsystem {

namespace {

constexpr DWORD ALL_STANDARD_FORMATS = 0x00000FFF;
// The speaker driver played 8-bit mono at the two lower standard rates.
constexpr DWORD SPEAKER_FORMATS = WAVE_FORMAT_1M08 | WAVE_FORMAT_2M08;
constexpr VERSION DRIVER_VERSION = 0x0100;

// Device ids are UINTs: a longer list could not be counted.
constexpr std::size_t MAX_DEVICES = 0xFFFE;

}  // namespace

UINT WaveOutDevices::Count() const {
    return static_cast<UINT>(m_names.size() < MAX_DEVICES ? m_names.size() : MAX_DEVICES);
}

WAVEOUTCAPS WaveOutDevices::Caps(UINT deviceId) const {
    assert(Has(deviceId));
    const std::string& name = m_names[deviceId];
    WAVEOUTCAPS caps{};
    caps.vDriverVersion = DRIVER_VERSION;
    base::CopyBounded(caps.szPname, sizeof(caps.szPname), name);
    if (name == PC_SPEAKER_DRIVER) {
        caps.dwFormats = SPEAKER_FORMATS;
        caps.wChannels = 1;
        caps.dwSupport = 0;
    } else {
        caps.dwFormats = ALL_STANDARD_FORMATS;
        caps.wChannels = 2;
        caps.dwSupport = WAVECAPS_VOLUME | WAVECAPS_LRVOLUME;
    }
    return caps;
}

}  // namespace platform::mmsystem
