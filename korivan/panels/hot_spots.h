// hot_spots.h: a panel's hot spots: invisible areas, one for each STATIC control of its template
// (in child order, at most 8), whose clicks carry out a panel action and run a macro or play a
// sound, and whose cursor shows what they do. A hot spot is empty while it has neither a command
// nor a sound; an empty one still closes full-screen panels and governs the cursor over shows.
// A command, a wave file or a composed MCI macro over 127 characters is refused: nothing is
// stored, since a cut one would run another macro or play another file.
// Elsewhere: registration, hit test and binding (hot_spots.cpp); the cursor and the click
// (hot_spot_mouse.cpp); the panel actions (panel_actions.h).
#pragma once

#include "platform/api/win_types.h"

// Enters the panel's STATIC controls as its hot spots (EnumHotSpotsProc over its children), once
// the panel and its controls have their final sizes.
void RegisterHotSpots(HWND panel);
// One child: a "Static" becomes the next hot spot of its parent panel. Always 1 (go on).
BOOL EnumHotSpotsProc(HWND child, LPARAM data);
// The first hot spot whose area holds the client point (right and bottom edges outside), or -1.
INT HitTestHotSpots(HWND panel, POINT point);

// WM_SETCURSOR at the client point: TRUE when a cursor was set (or hidden) for a hot spot.
BOOL SetHotSpotCursor(HWND panel, POINT point);
// WM_LBUTTONDOWN at the client point: FALSE when no hot spot is there. The panel may be gone
// when this returns.
BOOL ClickHotSpot(HWND panel, POINT point);

// Binds the hot spot to a macro (may be empty), a panel action and a cursor index (0..2: cursor
// 400 + index; any other: none). Answers 0.
WORD KRVSETHOTSPOTCMD(DWORD window, WORD panel, INT hotSpot, LPCSTR command, WORD action, INT cursorIndex);
WORD SHC(DWORD window, WORD panel, INT hotSpot, LPCSTR command, WORD action, INT cursorIndex);
// Binds a sound: with a real device the MCICommand macro, else the wave file and its flags;
// action 0. Nothing at all without any wave device. The second and third arguments are ignored.
WORD KRVSETHOTSPOTAUDIOCMD(DWORD window, DWORD, DWORD, WORD panel, INT hotSpot, LPCSTR media, LPCSTR mciCommand,
                           LPCSTR waveFile, WORD waveFlags, INT cursorIndex);
WORD SHAC(DWORD window, DWORD unused1, DWORD unused2, WORD panel, INT hotSpot, LPCSTR media, LPCSTR mciCommand,
          LPCSTR waveFile, WORD waveFlags, INT cursorIndex);
