// wave_file.h: a slide's or a full-screen picture's sound played through MCI's wave-audio device
// on the instance's one open device (mciDeviceId), whose end reaches the panel as MM_MCINOTIFY;
// and stopping that device.
// Invariant: mciDeviceId names the device opened here (or a video's) until the panel that hears
// its end, or that goes away, closes it and clears the field.
#pragma once

#include "platform/api/win_types.h"

// 1 when the sound plays (or the open device already does), else 0. Only with a real wave
// device and an attached instance; with `configurationCheck` also only when the instance's
// configuration has sound on. An open device that is not playing is played, whatever its file.
WORD PlayWaveFile(HWND window, HINSTANCE viewerInstance, LPCSTR file, WORD configurationCheck);
// Stops and closes the device; nothing without a real wave device or for device 0.
void StopWaveFile(WORD device);
