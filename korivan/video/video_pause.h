// video_pause.h: pausing and resuming the instance's open MCI device (a show's sound or video)
// at the user's request.
#pragma once

#include "platform/api/win_types.h"

// Playing: paused; paused: resumed; stopped: played again from the start, full screen. 1 when
// that command succeeded; 0 for device 0, without a real wave device, or when the device's mode
// cannot be read or is another.
WORD ToggleVideoPause(WORD device);
