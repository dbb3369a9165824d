// slide_sequence.h: KRVOPENSEQUENCE (alias OS): a panel that plays a sound, shows a second
// picture after a first delay and closes itself after a second one, running the title's macro
// through its hot spot 0. Without a real wave device it only plays the sound after two seconds
// and closes. The panel timers carry it out (panels/panel_timers.h).
// The second picture is the "DATA" picture (picture number + 500, in 16 bits), written into the
// cached device bitmap of the panel's background, which every panel showing that background
// shares until the cache lets it go.
#pragma once

#include "platform/api/win_types.h"

// Delays in tenths of a second (above 650: 65000 ms; the second at least 60 ms). A sound name
// longer than 127 characters is not played.
void KRVOPENSEQUENCE(DWORD window, WORD panel, INT cursorIndex, LPCSTR macro, WORD pictureNumber, WORD firstDelay,
                     WORD secondDelay, LPCSTR soundFile);
void OS(DWORD window, WORD panel, INT cursorIndex, LPCSTR macro, WORD pictureNumber, WORD firstDelay,
        WORD secondDelay, LPCSTR soundFile);
