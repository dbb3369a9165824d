// window_lifecycle.h: how windows come and go. Creation sends WM_NCCREATE and WM_CREATE (with a
// CREATESTRUCT), then WM_SIZE and WM_MOVE, and shows a WS_VISIBLE window last. Destruction takes
// the window's owned pop-ups first (each whole), then the window and its children: WM_DESTROY
// parents before children, WM_NCDESTROY children before parents; a record (with its properties,
// timers, posted messages and DCs) goes only after its own WM_NCDESTROY has returned.
// Elsewhere: the flat calls CreateWindow(Ex)/DestroyWindow (window_lifecycle.cpp, at its end).
#pragma once

#include "platform/api/win_types.h"

namespace platform::user {

class UserState;
struct Window;

// The desktop: the root of the tree, covering the screen, made at boot without messages.
void CreateDesktop(UserState& user, int width, int height);
// The event log's `window` line for a top-level or pop-up window (children are not logged).
void LogWindowEvent(const Window& window, const char* op);
// GDI's palette listener: WM_PALETTECHANGED to every top-level window.
void SendPaletteChanged(HWND realizingWindow);
// 16-bit window coordinates from the API's ints, clamped instead of wrapped.
INT ToCoord(int value);

}  // namespace platform::user
