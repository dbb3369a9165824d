// hot_spots.cpp: hot spots are not part of the library yet. Until they are, a panel registers
// none (hotSpotCount stays 0), nothing is hit, no cursor is set and no command is stored: every
// answer is the one for "no hot spot".
#include "korivan/panels/hot_spots.h"

void RegisterHotSpots(HWND) {}
BOOL EnumHotSpotsProc(HWND, LPARAM) { return 1; }
INT HitTestHotSpots(HWND, POINT) { return -1; }
WORD SetHotSpotCursor(HWND, POINT) { return 0; }
WORD ClickHotSpot(HWND, POINT) { return 0; }
WORD KRVSETHOTSPOTCMD(DWORD, WORD, INT, LPCSTR, WORD, INT) { return 0; }
