// show_player.h: the parts of full-screen shows the panels call: reading the next entry of the
// show list, and ending a show.
#pragma once

#include "platform/api/win_types.h"

constexpr WORD SHOW_ENTRY_END = 0;
constexpr WORD SHOW_ENTRY_READY = 1;
constexpr WORD SHOW_ENTRY_SKIP = 2;

// 0 end, 1 an entry in the three fields, 2 skip and ask again. A null title and list go on with
// the running list; a close request ends it.
WORD ReadShowEntry(LPCSTR titleFile, LPCSTR listName, LPSTR pictureFile, LPSTR videoFile, LPSTR soundFile,
                   WORD loop, WORD reset);
// Stops the show and closes its panel.
void EndShow(HWND panel);
