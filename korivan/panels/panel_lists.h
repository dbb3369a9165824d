// panel_lists.h: the exported operations that take a list of panel numbers as text: numbers
// separated by blanks, commas, tabs or newlines; a list containing "ALL" or "-1" anywhere (after
// upper-casing, so "small" counts) names all 34 panels. A null or empty list does nothing.
// Tokens other than a decimal number 0..33 name no panel.
#pragma once

#include "platform/api/win_types.h"

WORD KRVHIDEPANELWSTR(DWORD window, LPCSTR panels);
WORD HPWS(DWORD window, LPCSTR panels);
// Shows the listed panels and hides every other existing one.
WORD KRVSHOWHIDEPANELS(DWORD window, LPCSTR panels);
WORD SHP(DWORD window, LPCSTR panels);
// Removes the listed panels, then the video panel when there is one.
WORD KRVREMOVEPANELWSTR(DWORD window, LPCSTR panels);
WORD RPWS(DWORD window, LPCSTR panels);

// Which panels a list names, by panel number; false for a null or empty list.
struct PanelSelection {
    bool all;
    bool listed[34];
};
bool ReadPanelList(LPCSTR panels, PanelSelection& out);
