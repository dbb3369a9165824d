// show_pause.cpp: the show pause flag and its toggle.
#include "korivan/sound/show_pause.h"

#include "korivan/host/library_state.h"
#include "korivan/host/pending_clicks.h"
#include "korivan/sound/wave_devices.h"
#include "korivan/video/video_pause.h"

WORD IsShowPaused(const PanelRecord* record) {
    if (record == nullptr) return 0;
    const InstanceRecord* instance = AttachedInstance(record->viewerInstance);
    return instance != nullptr ? instance->showPaused : 0;
}

void ToggleShowPause(PanelRecord& record) {
    FlushPendingClicks();
    InstanceRecord* instance = AttachedInstance(record.viewerInstance);
    if (instance == nullptr) return;
    bool playsThroughMci = (record.videoFile[0] != '\0' || record.soundFile[0] != '\0') &&
                           (instance->mciConfigFlags & CFG_SOUND) != 0 && HasRealWaveDevice() != 0;
    if (!playsThroughMci || ToggleVideoPause(instance->mciDeviceId) != 0) instance->showPaused ^= 1;
    FlushPendingClicks();
}
