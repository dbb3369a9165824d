// show_keys.h: what a title binds to keys while full-screen panels (28 picture, 29 video,
// 33 show) may be up: KRVKILLWITHKEYBOARD (alias KWK) ends a show that a click cannot stop, with
// the picture or video open beside it; KRVQUICKCOMMAND (alias QC) runs a Viewer macro at once,
// or, guarded, only when no full-screen panel would hide what it does.
#pragma once

#include "platform/api/win_types.h"

// -1 for a window without an attached instance; 0 when no show that a click cannot stop runs
// (nothing is done) or panel 33 does not exist; else what posting panel 33 its close answered.
INT KRVKILLWITHKEYBOARD(DWORD window);
INT KWK(DWORD window);
// Guarded and a full-screen panel up: 1, nothing run. No Viewer or a null macro: 0; an empty
// macro: 1, nothing run; otherwise what running the macro answers.
LONG KRVQUICKCOMMAND(DWORD window, LPCSTR macro, WORD guard);
LONG QC(DWORD window, LPCSTR macro, WORD guard);
