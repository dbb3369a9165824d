// viewer_api.h: what an extension library calls of the viewer that hosts it, and the messages the
// viewer sends it. The platform declares these calls; the running viewer fills them in
// (platform/core/viewer_import.h), so a library reaches its host without knowing it.
// Elsewhere: the viewer's side (viewer/host/), the table behind the calls (viewer_import.h).
#pragma once

#include "platform/api/win_types.h"

// A Viewer handle: names one running viewer instance; 0 = none.
using VWR = HANDLE;

// The viewer instance that owns an instance handle (GetWindowWord GWW_HINSTANCE of one of its
// windows); 0 when it is no viewer's, or no viewer runs.
VWR VWRFROMHINST(HINSTANCE instance);
// The viewer's main window; 0 for an unknown handle.
HWND HWNDFROMVWR(VWR viewer);
// Runs one macro text in the viewer, as its title would. `window` names the window to run it in
// (null: the main window); `flags` must be 0. Answers the macro's result, the value of its last
// call, or 0 when the macro was refused (the refusal is in the event log).
LONG VWRCOMMAND(VWR viewer, LPCSTR window, LPCSTR macro, UINT flags);

// The viewer's messages to an extension library's message handler, LDLLHANDLER (message, lParam1,
// lParam2) -> LONG. For each instance that loads the library, the viewer first asks which
// messages it wants (DW_WHATMSG, answered with DC_* bits), then sends only those. The library's
// start-up routine has run before, once for the whole process.
using LDLLHANDLERPROC = LONG (*)(UINT message, LONG lParam1, LONG lParam2);

constexpr UINT DW_WHATMSG = 1;  // which messages? answers DC_* bits
constexpr UINT DW_INIT = 4;     // an instance starts: lParam1's low word is its instance handle
constexpr UINT DW_TERM = 5;     // the instance has ended (its main window is gone); lParam1 as DW_INIT

constexpr LONG DC_INITTERM = 2;  // the library wants DW_INIT and DW_TERM
