// show_pause.h: the pause of a full-screen show, switched by the right mouse button. While it is
// set, the end of a slide's sound re-arms the slide timer instead of advancing the show, and the
// cursor over the show is the hand. showPaused (bit 0) belongs to the instance record.
#pragma once

#include "korivan/panels/panel_record.h"
#include "platform/api/win_types.h"

// showPaused of the record's instance; 0 for a null record or an instance the library does not serve.
WORD IsShowPaused(const PanelRecord* record);
// Flips the pause, pausing or resuming the instance's MCI device when the slide's sound or video
// plays through one (then only when the device obeyed). Queued clicks are dropped before and after.
void ToggleShowPause(PanelRecord& record);
