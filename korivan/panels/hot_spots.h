// hot_spots.h: a panel's hot spots: invisible STATIC areas whose clicks run commands, play sounds
// and carry out panel actions, and whose cursor shows what they do.
#pragma once

#include "platform/api/win_types.h"

// Enters the panel's STATIC controls as its hot spots (EnumHotSpotsProc over its children).
void RegisterHotSpots(HWND panel);
BOOL EnumHotSpotsProc(HWND child, LPARAM data);
// The hot-spot number under the client point, or -1.
INT HitTestHotSpots(HWND panel, POINT point);
// WM_SETCURSOR: 1 when a cursor was set or hidden.
WORD SetHotSpotCursor(HWND panel, POINT point);
// WM_LBUTTONDOWN: 1 when a hot spot was hit and the record could be locked.
WORD ClickHotSpot(HWND panel, POINT point);
WORD KRVSETHOTSPOTCMD(DWORD window, WORD panel, INT hotSpot, LPCSTR command, WORD action, INT cursorIndex);
