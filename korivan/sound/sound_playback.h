// sound_playback.h: the parts of sound playback the panels call: pausing a show and stopping a
// panel's named sound.
#pragma once

#include "korivan/panels/panel_record.h"
#include "platform/api/win_types.h"

// Pauses or resumes the running show of the panel's instance.
void ToggleShowPause(PanelRecord& record);
// Stops the panel's sound, played by name through Viewer or the system sound call.
void StopNamedSound(HINSTANCE viewerInstance, LPCSTR soundFile);
