// video_button_commands.cpp: binding an ordinary button of the video panel.
#include "korivan/video/video_button_commands.h"

#include "korivan/host/calling_window.h"
#include "korivan/host/library_state.h"
#include "korivan/panels/binding_text.h"
#include "korivan/video/mci_config.h"
#include "korivan/video/video_panel_record.h"
#include "platform/api/kernel_strings.h"
#include "platform/api/user.h"
#include "platform/base/bounded_copy.h"

WORD KRVSETBUTTONVIDEOCMD(DWORD window, INT button, LPCSTR command, LPCSTR caption, WORD action) {
    HWND panel = GetVideoPanelWindow(WindowInstance(CallingWindow(window, "KRVSETBUTTONVIDEOCMD")));
    if (panel == 0 || button < 0 || button >= VIDEO_PANEL_BUTTONS) return 0;
    command = BindingText(command);
    caption = BindingText(caption);
    // A text cut to its field would run or show another: an overlong one binds nothing.
    if (!FitsTextField(command) || platform::base::BoundedLength(caption, CAPTION_SIZE) >= CAPTION_SIZE) return 0;
    VideoPanelRecord* record = LockVideoPanelRecord(panel);
    if (record == nullptr) return 0;
    ButtonRecord& bound = record->buttons[button];
    HWND control = GetDlgItem(panel, static_cast<int>(FIRST_BUTTON_ID + button));
    if (command[0] != '\0') {
        if (lstrcmp(command, bound.command) != 0 || lstrcmp(caption, bound.caption) != 0) {
            platform::base::CopyBounded(bound.command, sizeof bound.command, command);
            platform::base::CopyBounded(bound.caption, sizeof bound.caption, caption);
            bound.action = action;
            bound.hasSound = 0;
            EnableWindow(control, TRUE);
            InvalidateRect(control, nullptr, TRUE);
        }
    } else if (bound.command[0] != '\0' || lstrcmp(bound.caption, caption) != 0) {
        bound.command[0] = '\0';
        bound.caption[0] = '\0';
        bound.hasSound = 0;
        bound.action = action;
        InvalidateRect(control, nullptr, TRUE);
        EnableWindow(control, FALSE);
    }
    UnlockVideoPanelRecord(panel);
    return 0;
}

WORD SBVC(DWORD window, INT button, LPCSTR command, LPCSTR caption, WORD action) {
    return KRVSETBUTTONVIDEOCMD(window, button, command, caption, action);
}
