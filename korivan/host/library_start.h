// library_start.h: the library's start-up routine, its exit procedure, Viewer's DLL message
// handler, and attaching and detaching the one Viewer instance the library serves.
// States: Loaded (LibraryStart ran; no instance, no palette) -> Attached (first DW_INIT: the
// main window is subclassed) -> Detached (the main window's WM_DESTROY: panels, flags and the
// subclass gone; the palette goes with the last instance). A second instance is refused and its
// task told to quit; the attached one is not touched.
#pragma once

#include "platform/api/win_types.h"

// Called once when the library is loaded. Clears the library's data, takes the module handle of
// "KORIVAN" and registers the window classes. Answers 1.
WORD LibraryStart(HINSTANCE instance, WORD dataSegment, WORD heapSize, LPCSTR commandLine);
// The exit procedure: nothing to do, everything went at detach. Answers 1.
INT WEP(INT exitType);
// Viewer's messages: DW_WHATMSG answers DC_INITTERM, DW_INIT attaches (1) or refuses (0) the
// instance in lParam1's low word, DW_TERM answers 1, any other message 0.
LONG LDLLHANDLER(UINT message, LONG lParam1, LONG lParam2);

// 1 = attached (or already attached), 0 = no free slot.
WORD AttachInstance(HINSTANCE viewerInstance, HWND mainWindow);
// 1 = detached, 0 = the instance was not attached (then nothing changes).
WORD DetachInstance(HINSTANCE viewerInstance);
