// video_classes.h: the window classes of the video control bar (KRV_VideoCtrl) and its
// owner-drawn video buttons (KRV_ODVidBtn), registered once at library start.
#pragma once

#include "platform/api/win_types.h"

// Not 0 when both classes were registered.
WORD RegisterVideoClasses(HMODULE module);
