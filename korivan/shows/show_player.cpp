// show_player.cpp: the end of a full-screen item. Reading show lists is not part of the library
// yet: until it is, no list is active (every read is the end).
#include "korivan/shows/show_player.h"

#include "korivan/host/library_state.h"
#include "korivan/panels/panel_dialog.h"
#include "korivan/panels/panel_record.h"
#include "platform/api/user.h"

WORD ReadShowEntry(LPCSTR, LPCSTR, LPSTR, LPSTR, LPSTR, WORD, WORD) { return SHOW_ENTRY_END; }

void EndShow(HWND panel) {
    if (PanelRecord* record = LockPanelRecord(panel); record != nullptr) {
        const InstanceRecord* instance = AttachedInstance(record->viewerInstance);
        auto number = static_cast<WORD>(record->templateId - FIRST_TEMPLATE_ID);
        UnlockPanelRecord(panel);
        // A show that cannot be closed by a click has its hot spot armed first.
        if (instance != nullptr && instance->fullScreenShowActive != 0)
            PostMessage(panel, WM_COMMAND, CMD_FORCECLOSE, static_cast<LPARAM>(number));
        else
            PostForcedClick(panel);
    }
    ReadShowEntry(nullptr, nullptr, nullptr, nullptr, nullptr, 0, 1);
}
