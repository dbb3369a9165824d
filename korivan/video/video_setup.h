// video_setup.h: KRVSETUPVIDEO (alias SV): the instance's one video panel (the video control bar),
// placed over the top-level window that holds the calling window, its choice pair bound to the
// title's two commands and captions, the choice set in the configuration word.
#pragma once

#include "platform/api/win_types.h"

// x, y in pixels from the top-level window's client origin. 0; or the video panel's window when
// the instance has one already (nothing changes then). Captions longer than 25 characters and
// commands longer than 127 make no panel.
WORD KRVSETUPVIDEO(DWORD window, INT x, INT y, LPCSTR command1, LPCSTR caption1, LPCSTR command2, LPCSTR caption2,
                   WORD rightChoice);
// The same, with x in the high word and y in the low word of one 32-bit argument.
WORD SV(DWORD window, DWORD xy, LPCSTR command1, LPCSTR caption1, LPCSTR command2, LPCSTR caption2, WORD rightChoice);
