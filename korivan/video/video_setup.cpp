// video_setup.cpp: the video panel made from template 1100 with its record, then its choice pair
// bound once it has initialised.
#include "korivan/video/video_setup.h"

#include "korivan/host/calling_window.h"
#include "korivan/host/library_state.h"
#include "korivan/host/secondary_windows.h"
#include "korivan/host/viewer_link.h"
#include "korivan/panels/binding_text.h"
#include "korivan/video/mci_config.h"
#include "korivan/video/video_button.h"
#include "korivan/video/video_panel.h"
#include "platform/api/kernel_memory.h"
#include "platform/api/kernel_modules.h"
#include "platform/api/user.h"
#include "platform/base/bounded_copy.h"

namespace {

void BindChoice(VideoButtonRecord& button, LPCSTR command, LPCSTR caption) {
    platform::base::CopyBounded(button.caption, sizeof button.caption, BindingText(caption));
    platform::base::CopyBounded(button.command, sizeof button.command, BindingText(command));
    button.action = 0;
}

bool FitsCaption(LPCSTR caption) { return platform::base::BoundedLength(caption, CAPTION_SIZE) < CAPTION_SIZE; }

}  // namespace

WORD KRVSETUPVIDEO(DWORD window, INT x, INT y, LPCSTR command1, LPCSTR caption1, LPCSTR command2, LPCSTR caption2,
                   WORD rightChoice) {
    auto [viewerInstance, main, top] = TakeCallingWindows(CallingWindow(window, "KRVSETUPVIDEO"));
    POINT origin{0, 0};
    ClientToScreen(top, &origin);
    if (HWND existing = GetVideoPanelWindow(viewerInstance); existing != 0) return existing;
    // A text cut to its field would run or show another: an overlong one makes no panel.
    if (!FitsTextField(command1) || !FitsTextField(command2) || !FitsCaption(caption1) || !FitsCaption(caption2))
        return 0;
    auto dialogProc = reinterpret_cast<DLGPROC>(GetProcAddress(Library().moduleHandle, "VideoPanelProc"));
    if (dialogProc == nullptr) return 0;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(VideoPanelRecord));
    auto* record = static_cast<VideoPanelRecord*>(GlobalLock(block));
    if (record == nullptr) {
        if (block != 0) GlobalFree(block);
        return 0;
    }
    record->posX = static_cast<INT>(origin.x + x);
    record->posY = static_cast<INT>(origin.y + y);
    record->viewerInstance = viewerInstance;
    record->ownerWindow = top != main ? top : 0;
    WORD config = GetMciConfig(viewerInstance) & static_cast<WORD>(~(CFG_LEFT_CHOICE | CFG_RIGHT_CHOICE));
    SetMciConfig(viewerInstance, static_cast<WORD>(config | (rightChoice != 0 ? CFG_RIGHT_CHOICE : CFG_LEFT_CHOICE)));
    HWND panel = CreateDialogParam(Library().moduleHandle, MAKEINTRESOURCE(VIDEO_PANEL_TEMPLATE), top, dialogProc,
                                   static_cast<LPARAM>(block));
    if (panel != 0) {
        SetVideoPanelWindow(viewerInstance, panel);
        BindChoice(record->videoButtons[LEFT_CHOICE_ID - FIRST_VIDEO_BUTTON_ID], command1, caption1);
        BindChoice(record->videoButtons[RIGHT_CHOICE_ID - FIRST_VIDEO_BUTTON_ID], command2, caption2);
    }
    GlobalUnlock(block);
    if (panel == 0) {
        GlobalFree(block);
        return 0;
    }
    ShowWindow(panel, SW_SHOW);
    SetFocus(top);
    SetFocus(panel);
    return 0;
}

WORD SV(DWORD window, DWORD xy, LPCSTR command1, LPCSTR caption1, LPCSTR command2, LPCSTR caption2, WORD rightChoice) {
    return KRVSETUPVIDEO(window, static_cast<INT>(HIWORD(xy)), static_cast<INT>(LOWORD(xy)), command1, caption1, command2,
                         caption2, rightChoice);
}
