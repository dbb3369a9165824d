// show_list.h: the show list reader. A list is plain text, one slide a line: the first word a
// video (".AVI" anywhere in it) or a picture (".BMP"), the rest of the line a sound (".WAV");
// lines end at any run of CR and LF. It is read whole from an element of the title
// ("title+list" through mmio) or from an ordinary file (OpenFile's search rules), and handed out
// an entry at a time, missing files skipped, from the start again when the show loops.
// Invariant: one list is active at a time, library-wide (LibraryState's showList fields); its
// text stays locked while it is active and is split and upper-cased in place as it is read.
#pragma once

#include "platform/api/win_types.h"

constexpr WORD SHOW_ENTRY_END = 0;
constexpr WORD SHOW_ENTRY_READY = 1;
constexpr WORD SHOW_ENTRY_SKIP = 2;
constexpr LONG SHOW_LIST_MAX_BYTES = 65535;

// 0: no further entry (the list ended and does not loop, no list is active, or it cannot be
// loaded); 1: an entry in the three fields (127 characters and the zero each); 2: the line's
// slide does not exist or is a video that cannot play here, ask again. Both names given start a
// list (a title file of "" names an ordinary file); nulls go on with the active one. `reset`
// releases the list and answers 1.
WORD ReadShowEntry(LPCSTR titleFile, LPCSTR listName, LPSTR pictureFile, LPSTR videoFile, LPSTR soundFile,
                   WORD loop, WORD reset);
// A block holding the whole list and a zero after it, or 0 when it cannot be read, is empty (an
// ordinary file), or is longer than SHOW_LIST_MAX_BYTES.
HGLOBAL LoadListText(LPCSTR titleFile, LPCSTR listName);
