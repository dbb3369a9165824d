// wave_devices.h: what wave-output devices the machine offers: any at all (the system sound call
// can play), and a real one besides the PC-speaker driver (sounds then go through MCI macros).
// The real-device probe runs once per library lifetime; its answer is kept in the library-wide
// values (waveProbeDone, realWaveDevice), so a device installed later is not noticed.
#pragma once

#include "platform/api/win_types.h"

// 1 when waveOutGetNumDevs is not 0, asked anew each time.
WORD HasWaveDevice();
// 1 when some wave-output device is not "Sound Driver for PC-Speaker" (exact, case-sensitive),
// else 0; asked of MMSYSTEM only the first time.
WORD HasRealWaveDevice();
