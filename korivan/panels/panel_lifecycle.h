// panel_lifecycle.h: the exported operations that create, show, hide, move and remove panels,
// and make a secondary window known. Each takes the context window as a 32-bit value whose low
// word is a window of the Viewer instance, and does nothing for an instance that is not attached.
// Each short alias takes the same arguments and answers what its long form answers.
// Elsewhere: panel lists (panel_lists.h), the dialog procedure that runs inside a create
// (panel_dialog.h).
#pragma once

#include "korivan/panels/panel_record.h"
#include "platform/api/user_dialogs.h"
#include "platform/api/win_types.h"

// 1 created or already there, 0 failed. Not absolute: x and y in 1/1024 of the top-level
// window's outer size; both are offsets from its client origin.
WORD KRVCREATEPANEL(DWORD window, WORD panel, INT x, INT y, WORD absolute);
WORD CP(DWORD window, WORD panel, INT x, INT y, WORD absolute);
// Shows the panel; a close time (tenths of a second) starts its self-close; a non-empty close
// macro replaces the stored one. Answers 0.
WORD KRVSHOWPANEL(DWORD window, WORD panel, WORD closeTime, LPCSTR closeMacro);
WORD SP(DWORD window, WORD panel, WORD closeTime, LPCSTR closeMacro);
WORD KRVHIDEPANEL(DWORD window, WORD panel);
WORD HP(DWORD window, WORD panel);
// 0..33 removes that panel; a negative number removes every panel and the video panel.
WORD KRVREMOVEPANEL(DWORD window, INT panel);
WORD RP(DWORD window, INT panel);
// 0 when the panel does not exist, else SetWindowPos's answer. Not absolute: 1/1024 of the
// given window's client size, used as screen coordinates.
WORD KRVSETPANELPOSITION(DWORD window, WORD panel, INT x, INT y, WORD absolute);
WORD SPP(DWORD window, WORD panel, INT x, INT y, WORD absolute);
WORD KRVNOTIFYSEC(DWORD window);
WORD NS(DWORD window);

// The panel windows of the instance and then its video panel, destroyed; what detach and the
// negative remove do.
void RemoveAllPanels(HINSTANCE viewerInstance);
// Destroys the instance's video panel, if it has one.
void RemoveVideoPanel(HINSTANCE viewerInstance);

// A new zero-filled record for panel number `panel`, filled with what every panel's record holds
// first, and left locked (its block in `block`); nullptr, with `block` 0, without memory.
PanelRecord* NewPanelRecord(WORD panel, INT posX, INT posY, HINSTANCE viewerInstance, HWND ownerWindow,
                            HGLOBAL& block);
// The library's exported PanelDlg, or nullptr.
DLGPROC PanelDialogProc();
// Creates the panel's dialog under `parent` with the locked record and enters it in the panel
// table. The create holds the record's lock across CreateDialogParam, so a dialog destroyed during
// its own initialisation leaves the freeing to it; a dialog that cannot be made frees the record.
HWND OpenPanelDialog(HINSTANCE viewerInstance, WORD panel, HWND parent, DLGPROC dialogProc, HGLOBAL block);
