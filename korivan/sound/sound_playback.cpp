// sound_playback.cpp: sound playback is not part of the library yet. Until it is, no show runs
// to pause and no named sound is started, so there is nothing to stop.
#include "korivan/sound/sound_playback.h"

void ToggleShowPause(PanelRecord&) {}
void StopNamedSound(HINSTANCE, LPCSTR) {}
