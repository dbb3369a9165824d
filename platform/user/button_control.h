// button_control.h: the system "Button" class: push buttons and owner-drawn buttons.
// A press captures the mouse and highlights the button; the highlight follows the mouse out of
// the button and back in; a release inside reports WM_COMMAND (the id, BN_CLICKED) to the
// parent, a release outside reports nothing. An owner-drawn button asks its parent to draw it
// with WM_DRAWITEM: ODA_DRAWENTIRE when painted, ODA_SELECT when the highlight changes,
// ODA_FOCUS when the focus comes or goes, the state carrying ODS_SELECTED, ODS_DISABLED, ODS_FOCUS.
// The state lives in the window's extra bytes, so a class copied from "Button" (GetClassInfo)
// with a procedure that calls ButtonWindowProc keeps working.
// A push button draws itself: a grey raised face in a black border with cut corners (two pixels
// thick for BS_DEFPUSHBUTTON), sunk while pressed, its caption centred, dotted round when focused.
// Other kinds (check boxes, radio buttons, group boxes) draw and click as push buttons.
#pragma once

#include "platform/api/win_types.h"

namespace platform::user {

// Offsets in the extra bytes: the BST_ state (with the private tracking bit), the font.
constexpr int BUTTON_STATE_OFFSET = 0;
constexpr int BUTTON_FONT_OFFSET = 2;
constexpr int BUTTON_EXTRA_BYTES = 4;

LRESULT ButtonWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform::user
