// wave_devices.h: what wave-output devices the machine offers: any at all (the system sound call
// can play), and a real one besides the PC-speaker driver (sounds go through MCI macros).
#pragma once

#include "platform/api/win_types.h"

// 1 when waveOutGetNumDevs is not 0, asked anew each time.
WORD HasWaveDevice();
// 1 when some wave-output device is not "Sound Driver for PC-Speaker", else 0.
WORD HasRealWaveDevice();
