// library_strings.h: the numbers of the library's message texts (its string table) and loading
// them from the library's own module.
#pragma once

#include "platform/api/win_types.h"

constexpr UINT STR_CAPTION = 1;           // "Vellum & Quill StarVALE Demo": every box's caption
constexpr UINT STR_ALREADY_RUNNING = 2;   // "%d instance of %s is already running."
constexpr UINT STR_LOW_MEMORY = 3;        // the once-only low-memory warning
constexpr UINT STR_SOUND = 9;             // "Sound": the video panel's sound switch
constexpr UINT STR_CONFIRM_EXIT = 12;     // "Do you wish to exit StarVALE Demo?"

// LoadString from the library module into buffer[size]; the number of characters, 0 when missing.
int LoadLibraryString(UINT id, LPSTR buffer, int size);
