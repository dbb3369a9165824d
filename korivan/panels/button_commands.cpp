// button_commands.cpp: the three binding operations and the press.
#include "korivan/panels/button_commands.h"

#include "korivan/host/calling_window.h"
#include "korivan/host/system_commands.h"
#include "korivan/host/viewer_link.h"
#include "korivan/panels/binding_text.h"
#include "korivan/panels/bound_command.h"
#include "korivan/panels/bound_panel.h"
#include "korivan/panels/panel_actions.h"
#include "korivan/panels/panel_record.h"
#include "korivan/sound/mci_macros.h"
#include "korivan/sound/wave_devices.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel_strings.h"
#include "platform/api/user.h"
#include "platform/base/bounded_copy.h"

namespace {

// BS_PUSHBUTTON's neighbours that paint themselves: any of these style bits (BS_OWNERDRAW has all).
constexpr LONG SELF_DRAWING_STYLE_BITS = 0x0001 | 0x0002 | 0x0008;

bool IsButtonNumber(const PanelRecord& record, INT button) { return button >= 0 && button < record.buttonCount; }

bool DrawsItself(HWND button) { return (GetWindowLong(button, GWL_STYLE) & SELF_DRAWING_STYLE_BITS) != 0; }

// Repaints an owner-drawn button from the record, or gives a plain one its text.
void ShowCaption(HWND button, LPCSTR caption) {
    if (DrawsItself(button))
        InvalidateRect(button, nullptr, TRUE);
    else
        SetWindowText(button, caption);
}

void Bind(ButtonRecord& record, HWND button, LPCSTR command, LPCSTR caption, WORD action) {
    platform::base::CopyBounded(record.command, sizeof record.command, command);
    platform::base::CopyBounded(record.caption, sizeof record.caption, caption);
    record.action = action;
    record.hasSound = 0;
    EnableWindow(button, TRUE);
    ShowCaption(button, caption);
}

void Unbind(ButtonRecord& record, HWND button, WORD action) {
    record.command[0] = '\0';
    record.caption[0] = '\0';
    record.hasSound = 0;
    record.action = action;
    ShowCaption(button, "");
    EnableWindow(button, FALSE);
}

void SetCommand(HWND panel, ButtonRecord& record, INT button, LPCSTR command, LPCSTR captionGiven, WORD action) {
    // The caption is compared as it would be stored, so a long caption given twice is the same.
    char caption[CAPTION_SIZE];
    platform::base::CopyBounded(caption, sizeof caption, BindingText(captionGiven));
    HWND control = GetDlgItem(panel, static_cast<INT>(FIRST_BUTTON_ID + button));
    if (command[0] != '\0') {
        if (lstrcmp(command, record.command) == 0 && lstrcmp(caption, record.caption) == 0) return;
        if (!FitsTextField(command)) return;
        Bind(record, control, command, caption, action);
    } else {
        if (record.command[0] == '\0' && lstrcmp(record.caption, caption) == 0) return;
        Unbind(record, control, action);
    }
}

void SetSound(HWND panel, ButtonRecord& record, INT button, LPCSTR caption, LPCSTR media, LPCSTR mciCommand,
              LPCSTR waveFile, WORD waveFlags) {
    SoundBinding sound{};
    if (!ComposeSoundBinding(sound, MCI_MACRO_FORMAT, media, mciCommand, waveFile, waveFlags)) return;
    platform::base::CopyBounded(record.caption, sizeof record.caption, BindingText(caption));
    record.action = ACTION_NONE;
    StoreSoundBinding(record, sound);
    HWND control = GetDlgItem(panel, static_cast<INT>(FIRST_BUTTON_ID + button));
    if (!DrawsItself(control)) SetWindowText(control, "");
    EnableWindow(control, TRUE);
    InvalidateRect(control, nullptr, TRUE);
}

COLORREF CaptionColour(WORD red, WORD green, WORD blue) {
    return PALETTERGB(static_cast<BYTE>(red & 0xFF), static_cast<BYTE>(green & 0xFF), static_cast<BYTE>(blue & 0xFF));
}

// What a press needs, copied out of the record: the action may free it.
struct Press {
    BoundCommand bound;
    INT panel;
    HINSTANCE viewerInstance;
};

}  // namespace

WORD KRVSETBUTTONCMD(DWORD window, WORD panel, INT button, LPCSTR command, LPCSTR caption, WORD action) {
    CallingWindow(window, "KRVSETBUTTONCMD");
    HWND panelWindow = 0;
    PanelRecord* record = LockBoundPanel(window, panel, panelWindow);
    if (record == nullptr) return 0;
    if (IsButtonNumber(*record, button))
        SetCommand(panelWindow, record->buttons[button], button, BindingText(command), caption, action);
    UnlockPanelRecord(panelWindow);
    return 0;
}

WORD S(DWORD window, WORD panel, INT button, LPCSTR command, LPCSTR caption, WORD action) {
    return KRVSETBUTTONCMD(window, panel, button, command, caption, action);
}

WORD KRVSETBUTTONAUDIOCMD(DWORD window, DWORD, DWORD, WORD panel, INT button, LPCSTR caption, LPCSTR media,
                          LPCSTR mciCommand, LPCSTR waveFile, WORD waveFlags) {
    CallingWindow(window, "KRVSETBUTTONAUDIOCMD");
    if (HasWaveDevice() == 0) return 0;
    HWND panelWindow = 0;
    PanelRecord* record = LockBoundPanel(window, panel, panelWindow);
    if (record == nullptr) return 0;
    if (IsButtonNumber(*record, button))
        SetSound(panelWindow, record->buttons[button], button, caption, media, mciCommand, waveFile, waveFlags);
    UnlockPanelRecord(panelWindow);
    return 0;
}

WORD SBAC(DWORD window, DWORD unused1, DWORD unused2, WORD panel, INT button, LPCSTR caption, LPCSTR media,
          LPCSTR mciCommand, LPCSTR waveFile, WORD waveFlags) {
    return KRVSETBUTTONAUDIOCMD(window, unused1, unused2, panel, button, caption, media, mciCommand, waveFile,
                                waveFlags);
}

WORD KRVSETBUTTONCAPTIONCOLORS(DWORD window, WORD panel, INT button, WORD downRed, WORD downGreen, WORD downBlue,
                               WORD upRed, WORD upGreen, WORD upBlue) {
    CallingWindow(window, "KRVSETBUTTONCAPTIONCOLORS");
    HWND panelWindow = 0;
    PanelRecord* record = LockBoundPanel(window, panel, panelWindow);
    if (record == nullptr) return 0;
    if (IsButtonNumber(*record, button)) {
        ButtonRecord& bound = record->buttons[button];
        bound.downCaptionColour = CaptionColour(downRed, downGreen, downBlue);
        bound.upCaptionColour = CaptionColour(upRed, upGreen, upBlue);
        if (bound.command[0] != '\0')
            InvalidateRect(GetDlgItem(panelWindow, static_cast<INT>(FIRST_BUTTON_ID + button)), nullptr, FALSE);
    }
    UnlockPanelRecord(panelWindow);
    return 0;
}

WORD SBCC(DWORD window, WORD panel, INT button, WORD downRed, WORD downGreen, WORD downBlue, WORD upRed,
          WORD upGreen, WORD upBlue) {
    return KRVSETBUTTONCAPTIONCOLORS(window, panel, button, downRed, downGreen, downBlue, upRed, upGreen, upBlue);
}

void PressButton(HWND panel, INT index) {
    if (index < 0 || index >= MAX_BUTTONS) return;
    PanelRecord* record = LockPanelRecord(panel);
    if (record == nullptr) return;
    const ButtonRecord& button = record->buttons[index];
    if (button.command[0] == '\0' && button.hasSound == 0) {
        UnlockPanelRecord(panel);
        return;
    }
    Press press{};
    press.bound = CopyBoundCommand(button);
    press.panel = static_cast<INT>(record->templateId - FIRST_TEMPLATE_ID);
    press.viewerInstance = record->viewerInstance;
    UnlockPanelRecord(panel);

    HWND mainWindow = ViewerMainWindow(press.viewerInstance);
    HWND owner = GetParent(panel);
    if (press.bound.hasSound == 0 && ConfirmExit(panel, press.bound.command) == 0) return;
    CarryOutPanelAction(mainWindow, press.panel, press.bound.action, owner);
    RunBoundCommand(press.viewerInstance, press.bound);
}
