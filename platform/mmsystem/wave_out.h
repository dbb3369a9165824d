// wave_out.h: the machine's wave-output devices, from its settings, in device order, and the
// capabilities each reports. The PC-speaker driver ("Sound Driver for PC-Speaker") is a device
// like any other here; it only reports the narrower formats that driver offered.
// Invariants: the list is fixed for the machine's life; device ids are 0 .. Count() - 1.
// Elsewhere: the flat calls (wave_api.cpp).
#pragma once

#include <string>
#include <vector>

#include "platform/api/mmsystem_wave.h"

namespace platform::mmsystem {

// The product name of Windows 3.1's PC-speaker wave driver.
inline constexpr const char* PC_SPEAKER_DRIVER = "Sound Driver for PC-Speaker";

class WaveOutDevices {
public:
    explicit WaveOutDevices(std::vector<std::string> productNames) : m_names(std::move(productNames)) {}

    UINT Count() const;
    bool Has(UINT deviceId) const { return deviceId < Count(); }
    // The device's capabilities; the product name is cut to MAXPNAMELEN - 1 characters.
    WAVEOUTCAPS Caps(UINT deviceId) const;

private:
    std::vector<std::string> m_names;
};

}  // namespace platform::mmsystem
