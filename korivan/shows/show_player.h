// show_player.h: full-screen shows and guided tours in panel 33: KRVFULLSCREENSHOW (alias FSS),
// a show a click stops; KRVGUIDEDTOUR (GT), every choice open, its list perhaps in the Windows
// folder; KRVSETFSSMODE (SFSSM), forcing the next show to loop, or to run until the keyboard
// ends it; StartShow, which they share; EndShow, which the panel calls when the list or a
// full-screen video has ended. The course of a show from slide to slide is the panel's
// (panels/panel_dialog.cpp, panel_paint.cpp, panel_timers.cpp); its list is show_list.h's.
#pragma once

#include "platform/api/win_types.h"

// Slide intervals come in tenths of a second; the milliseconds are a 16-bit number, so a longer
// interval than 655.35 s is held to the longest one (65535 ms) rather than wrapped to a short one.
constexpr WORD MAX_SLIDE_INTERVAL_MS = 0xFFFF;

// 1 when panel 33 exists already; 0 when no slide of the list exists or the panel cannot be
// made; otherwise what showing the panel answers (closable), or what SetFocus answers.
WORD StartShow(DWORD window, LPCSTR titleFile, LPCSTR listName, WORD loop, WORD slideInterval, WORD closable,
               WORD interactive);
// Stops the show and closes its panel: the forced close when the running show cannot be
// stopped by a click, else the forced click; the list is released.
void EndShow(HWND panel);

WORD KRVFULLSCREENSHOW(DWORD window, LPCSTR titleFile, LPCSTR listName, WORD loop, WORD slideInterval);
WORD FSS(DWORD window, LPCSTR titleFile, LPCSTR listName, WORD loop, WORD slideInterval);
// With useWindowsFolder, the list is the file of that name in the Windows folder (a name
// beginning with "!", an empty one, or a path over 127 characters does nothing).
void KRVGUIDEDTOUR(DWORD window, LPCSTR titleFile, LPCSTR listName, WORD useWindowsFolder, WORD interactive,
                   WORD closable, WORD loop, WORD slideInterval);
void GT(DWORD window, LPCSTR titleFile, LPCSTR listName, WORD useWindowsFolder, WORD interactive, WORD closable,
        WORD loop, WORD slideInterval);
// Mode 1: the next show loops; 2: it loops and only the keyboard ends it; 3: the same, and it
// takes no pause, shows no hourglass and hides the pointer.
void KRVSETFSSMODE(DWORD window, WORD mode);
void SFSSM(DWORD window, WORD mode);
