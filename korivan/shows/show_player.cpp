// show_player.cpp: full-screen shows are not part of the library yet. Until they are, no list is
// active (every read is the end) and there is no show to end.
#include "korivan/shows/show_player.h"

WORD ReadShowEntry(LPCSTR, LPCSTR, LPSTR, LPSTR, LPSTR, WORD, WORD) { return SHOW_ENTRY_END; }
void EndShow(HWND) {}
