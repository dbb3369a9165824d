// secondary_windows.h: Viewer's secondary windows that hold panels, subclassed with
// SuperSecondaryProc so that their panels follow them and the user cannot resize or maximise
// them. Each use (a create or notify on the window) is counted; the window procedure goes back
// when the count drops to 0 or the window is destroyed.
// Invariant: an entry with window 0 is free; at most six windows are subclassed at a time (a
// seventh is left alone).
#pragma once

#include "platform/api/win_types.h"

// Subclasses the window or adds one use.
void SubclassSecondary(HWND window);

// Where an exported operation was called from: the calling window's Viewer instance and main
// window, and the top-level window that holds the calling window.
struct CallingWindows {
    HINSTANCE viewerInstance;
    HWND main;
    HWND top;
    // The secondary window what the call makes belongs to; 0 for Viewer's main window.
    HWND Owner() const { return top != main ? top : 0; }
};
// Climbs from `given` to its top-level window and subclasses it (one more use) when it is a
// secondary window: before any other check, so even a call that then does nothing takes it.
CallingWindows TakeCallingWindows(HWND given);
// Drops one use: 1 while uses remain, 0 when the entry was released or the window is unknown.
WORD ReleaseSecondary(HWND window);
// The entry index 0..5, or -1.
INT FindSecondary(HWND window);

LRESULT SuperSecondaryProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
