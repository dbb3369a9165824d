// video_button_commands.h: KRVSETBUTTONVIDEOCMD (alias SBVC): the video panel's three ordinary
// buttons (numbers 0..2, controls 256..258) bound to a Viewer macro, a caption and a video
// action, or unbound with an empty command.
#pragma once

#include "platform/api/win_types.h"

// A command binds and enables the button (the same command and caption again change nothing,
// not even the action); an empty one clears and disables it. Always 0; nothing without a video
// panel, for another number, or for a command over 127 or a caption over 25 characters.
WORD KRVSETBUTTONVIDEOCMD(DWORD window, INT button, LPCSTR command, LPCSTR caption, WORD action);
WORD SBVC(DWORD window, INT button, LPCSTR command, LPCSTR caption, WORD action);
