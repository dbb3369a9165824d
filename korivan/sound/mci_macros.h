// mci_macros.h: the calls of the title's MCICommand macro that the library composes for Viewer,
// and the escaping that keeps file names intact inside the macro's strings: backslashes doubled,
// and a backslash before each quote, so that a name is always one argument and never a macro.
// Invariant: a composed macro always fits MCI_MACRO_SIZE (127 characters and the zero) after
// escaping; a call that would not fit composes nothing and answers 0. A cut macro would name
// another file, or run a different command, so the library refuses instead of cutting.
#pragma once

#include "platform/api/win_types.h"

constexpr UINT MCI_MACRO_SIZE = 128;

// The formats, first %s the media file or device, second the MCI command. The blanks are part of
// each format, as the title's own macros expect them.
inline constexpr char MCI_MACRO_FORMAT[] = "MCICommand( hwndContext, qchPath,`%s',`%s')";
inline constexpr char MCI_HOT_SPOT_MACRO_FORMAT[] = "MCICommand( hwndContext, qchPath, `%s',`%s' )";
inline constexpr char MCI_KILL_STOP_FORMAT[] = "MCICommand( hwndContext, qchPath, `%s', `stop' )";
inline constexpr char MCI_KILL_PLAY_FORMAT[] = "MCICommand( hwndContext, qchPath,`%s', `play' )";
inline constexpr char MCI_PLAY_FILE_FORMAT[] = "MCICommand( hwndContext, qchPath,`%s',`play')";
inline constexpr char MCI_STOP_FILE_FORMAT[] = "MCICommand( hwndContext, qchPath,`%s',`stop')";

// Doubles every backslash of the zero-terminated text in place. 1 when done (a null text is left
// alone); 0 when the result would not fit `capacity` bytes with its zero: the text is unchanged.
WORD EscapeBackslashes(LPSTR text, UINT capacity);

// Formats `format` with media (and the command, for a format with two %s), each escaped, into
// out[MCI_MACRO_SIZE]. A null media or command counts as empty. 1 when it fits, else 0 with out empty.
WORD ComposeMciMacro(LPSTR out, LPCSTR format, LPCSTR media, LPCSTR command = nullptr);
