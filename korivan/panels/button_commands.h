// button_commands.h: binding panel buttons to what they do (a Viewer macro with a caption, or a
// sound with a caption), their caption colours, and the press that carries a binding out.
// Every operation takes the context window as a 32-bit value whose low word is a window of the
// Viewer instance; an instance not served, a missing panel or a button number outside
// 0..buttonCount-1 changes nothing. The results carry no information (0).
// Texts longer than the record's fields: a caption is cut to its 25 characters (it is only
// shown); a command, a wave file or a composed MCI macro over 127 characters is refused and the
// button stays as it was, since a cut one would run another macro or play another file.
#pragma once

#include "platform/api/win_types.h"

// A non-empty command binds the button (enabled, repainted) with its caption and panel action;
// the same command and caption again change nothing, not even the action. An empty command
// unbinds it (command and caption emptied, disabled) unless it is unbound with that caption.
WORD KRVSETBUTTONCMD(DWORD window, WORD panel, INT button, LPCSTR command, LPCSTR caption, WORD action);
WORD S(DWORD window, WORD panel, INT button, LPCSTR command, LPCSTR caption, WORD action);
// Binds a sound: with a real device the MCICommand macro for media and MCI command, else the
// wave file with its sndPlaySound flags. Nothing at all without any wave device. The second and
// third arguments are accepted and ignored.
WORD KRVSETBUTTONAUDIOCMD(DWORD window, DWORD, DWORD, WORD panel, INT button, LPCSTR caption, LPCSTR media,
                          LPCSTR mciCommand, LPCSTR waveFile, WORD waveFlags);
WORD SBAC(DWORD window, DWORD unused1, DWORD unused2, WORD panel, INT button, LPCSTR caption, LPCSTR media,
          LPCSTR mciCommand, LPCSTR waveFile, WORD waveFlags);
// The caption colours, the pressed one first (low bytes of each value); a button with a command
// is repainted in them.
WORD KRVSETBUTTONCAPTIONCOLORS(DWORD window, WORD panel, INT button, WORD downRed, WORD downGreen, WORD downBlue,
                               WORD upRed, WORD upGreen, WORD upBlue);
WORD SBCC(DWORD window, WORD panel, INT button, WORD downRed, WORD downGreen, WORD downBlue, WORD upRed,
          WORD upGreen, WORD upBlue);

// Button `index` (0..29) of the panel was pressed: "Exit()" (any case) asks first; then the
// panel action, then the sound or the macro. The panel may be gone when this returns.
void PressButton(HWND panel, INT index);
