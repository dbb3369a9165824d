// user_cursors.h: loading and destroying cursors, as USER offers them.
// A module's cursor loads once: loading it again answers the same handle and counts the load,
// DestroyCursor drops one count. The system cursors (module 0) are shared for the whole boot
// and are never destroyed.
// Elsewhere: the cursor images and their table (platform/user/cursors.h); showing a cursor
// (SetCursor and the pointer) belongs to USER's input and drawing code.
#pragma once

#include "platform/api/win_types.h"

// The system cursors, for LoadCursor(0, ...).
inline const LPCSTR IDC_ARROW = MAKEINTRESOURCE(32512);
inline const LPCSTR IDC_WAIT = MAKEINTRESOURCE(32514);

// A module's cursor resource by name, or a system cursor when module is 0; 0 when there is none.
HCURSOR LoadCursor(HINSTANCE module, LPCSTR name);
// Drops one load of a module's cursor. TRUE when done; FALSE for an unknown or system cursor.
BOOL DestroyCursor(HCURSOR cursor);
