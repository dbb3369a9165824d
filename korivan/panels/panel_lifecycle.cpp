// panel_lifecycle.cpp: create, show, hide, remove, set position and notify.
// A created panel's record belongs to its dialog from a successful CreateDialogParam on; when
// the dialog cannot be made, the record is freed here.
#include "korivan/panels/panel_lifecycle.h"

#include "korivan/host/calling_window.h"
#include "korivan/host/library_state.h"
#include "korivan/host/secondary_windows.h"
#include "korivan/host/viewer_link.h"
#include "korivan/panels/panel_dialog.h"
#include "korivan/panels/panel_record.h"
#include "korivan/panels/panel_table.h"
#include "platform/api/kernel_diagnostics.h"
#include "platform/api/kernel_memory.h"
#include "platform/api/kernel_modules.h"
#include "platform/api/kernel_strings.h"
#include "platform/api/user.h"
#include "platform/base/bounded_copy.h"

namespace {

// A position given in 1/1024 of a length: a signed 32-bit product, shifted arithmetically.
INT ScaleBy1024(INT length, INT value) {
    LONG product = static_cast<LONG>(length) * static_cast<LONG>(value);
    return static_cast<INT>(product >> 10);
}

// The panel's window when the instance is attached, the number is 0..33 and the window exists.
HWND ExistingPanel(HINSTANCE viewerInstance, INT panel) {
    HWND window = PanelWindow(viewerInstance, panel);
    return window != 0 && IsWindow(window) ? window : 0;
}

}  // namespace

PanelRecord* NewPanelRecord(WORD panel, INT posX, INT posY, HINSTANCE viewerInstance, HWND ownerWindow,
                            HGLOBAL& block) {
    block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(PanelRecord));
    auto* record = static_cast<PanelRecord*>(GlobalLock(block));
    if (record == nullptr) {
        if (block != 0) GlobalFree(block);
        block = 0;
        return nullptr;
    }
    record->templateId = static_cast<WORD>(FIRST_TEMPLATE_ID + panel);
    record->posX = posX;
    record->posY = posY;
    record->viewerInstance = viewerInstance;
    record->ownerWindow = ownerWindow;
    record->slideInterval = DEFAULT_SLIDE_INTERVAL;
    return record;
}

DLGPROC PanelDialogProc() { return reinterpret_cast<DLGPROC>(GetProcAddress(Library().moduleHandle, "PanelDlg")); }

HWND OpenPanelDialog(HINSTANCE viewerInstance, WORD panel, HWND parent, DLGPROC dialogProc, HGLOBAL block) {
    HWND created = CreateDialogParam(Library().moduleHandle, MAKEINTRESOURCE(FIRST_TEMPLATE_ID + panel), parent,
                                     dialogProc, static_cast<LPARAM>(block));
    if (created != 0) RegisterPanelWindow(viewerInstance, panel, created);
    GlobalUnlock(block);
    if (created == 0) GlobalFree(block);
    return created;
}

WORD KRVCREATEPANEL(DWORD window, WORD panel, INT x, INT y, WORD absolute) {
    HWND given = CallingWindow(window, "KRVCREATEPANEL");
    if (AttachedInstance(WindowInstance(given)) == nullptr) return 0;
    auto [viewerInstance, main, top] = TakeCallingWindows(given);

    POINT origin{0, 0};
    ClientToScreen(top, &origin);
    if (absolute == 0) {
        RECT outer{};
        GetWindowRect(top, &outer);
        x = ScaleBy1024(static_cast<INT>(outer.right - outer.left), x);
        y = ScaleBy1024(static_cast<INT>(outer.bottom - outer.top), y);
    }
    INT posX = static_cast<INT>(origin.x + x);
    INT posY = static_cast<INT>(origin.y + y);

    if (panel >= PANEL_COUNT) {
        char reason[48];
        wsprintf(reason, "there is no panel %u", static_cast<UINT>(panel));
        ReportRefusal("KRVCREATEPANEL", reason);
        return 0;
    }
    if (PanelExists(viewerInstance, panel)) return 1;
    DLGPROC dialogProc = PanelDialogProc();
    if (dialogProc == nullptr) return 0;
    HGLOBAL block = 0;
    if (NewPanelRecord(panel, posX, posY, viewerInstance, top != main ? top : 0, block) == nullptr) return 0;
    return OpenPanelDialog(viewerInstance, panel, top, dialogProc, block) != 0 ? 1 : 0;
}

WORD CP(DWORD window, WORD panel, INT x, INT y, WORD absolute) {
    return KRVCREATEPANEL(window, panel, x, y, absolute);
}

WORD KRVSHOWPANEL(DWORD window, WORD panel, WORD closeTime, LPCSTR closeMacro) {
    HWND given = CallingWindow(window, "KRVSHOWPANEL");
    HWND panelWindow = PanelWindow(WindowInstance(given), panel);
    if (panelWindow == 0) return 0;
    HWND focus = given;
    if (PanelRecord* record = LockPanelRecord(panelWindow); record != nullptr) {
        if (closeMacro != nullptr && closeMacro[0] != '\0')
            platform::base::CopyBounded(record->closeMacro, sizeof record->closeMacro, closeMacro);
        if (record->ownerWindow != 0) focus = record->ownerWindow;
        UnlockPanelRecord(panelWindow);
    }
    ShowWindow(panelWindow, SW_SHOW);
    if (closeTime != 0) SendMessage(panelWindow, WM_COMMAND, CMD_SELFCLOSE, static_cast<LPARAM>(closeTime));
    SetFocus(focus);
    return 0;
}

WORD SP(DWORD window, WORD panel, WORD closeTime, LPCSTR closeMacro) {
    return KRVSHOWPANEL(window, panel, closeTime, closeMacro);
}

WORD KRVHIDEPANEL(DWORD window, WORD panel) {
    HWND given = CallingWindow(window, "KRVHIDEPANEL");
    HWND panelWindow = PanelWindow(WindowInstance(given), panel);
    if (panelWindow == 0) return 0;
    ShowWindow(panelWindow, SW_HIDE);
    SetFocus(given);
    return 0;
}

WORD HP(DWORD window, WORD panel) { return KRVHIDEPANEL(window, panel); }

void RemoveAllPanels(HINSTANCE viewerInstance) {
    for (INT panel = 0; panel < PANEL_COUNT; ++panel) {
        if (HWND panelWindow = ExistingPanel(viewerInstance, panel); panelWindow != 0) DestroyWindow(panelWindow);
    }
    RemoveVideoPanel(viewerInstance);
}

void RemoveVideoPanel(HINSTANCE viewerInstance) {
    InstanceRecord* instance = AttachedInstance(viewerInstance);
    if (instance == nullptr || instance->videoPanelWindow == 0) return;
    HWND video = instance->videoPanelWindow;
    // Cleared before the window goes, so that a window already gone is not kept either.
    instance->videoPanelWindow = 0;
    if (IsWindow(video)) DestroyWindow(video);
}

WORD KRVREMOVEPANEL(DWORD window, INT panel) {
    HINSTANCE viewerInstance = WindowInstance(CallingWindow(window, "KRVREMOVEPANEL"));
    if (AttachedInstance(viewerInstance) == nullptr) return 0;
    if (panel < 0) {
        RemoveAllPanels(viewerInstance);
        return 0;
    }
    if (HWND panelWindow = ExistingPanel(viewerInstance, panel); panelWindow != 0) DestroyWindow(panelWindow);
    return 0;
}

WORD RP(DWORD window, INT panel) { return KRVREMOVEPANEL(window, panel); }

WORD KRVSETPANELPOSITION(DWORD window, WORD panel, INT x, INT y, WORD absolute) {
    HWND given = CallingWindow(window, "KRVSETPANELPOSITION");
    HWND panelWindow = PanelWindow(WindowInstance(given), panel);
    if (panelWindow == 0) return 0;
    if (absolute == 0) {
        RECT client{};
        GetClientRect(given, &client);
        x = ScaleBy1024(static_cast<INT>(client.right - client.left), x);
        y = ScaleBy1024(static_cast<INT>(client.bottom - client.top), y);
    }
    InvalidateRect(panelWindow, nullptr, TRUE);
    return SetWindowPos(panelWindow, 0, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER) ? 1 : 0;
}

WORD SPP(DWORD window, WORD panel, INT x, INT y, WORD absolute) {
    return KRVSETPANELPOSITION(window, panel, x, y, absolute);
}

WORD KRVNOTIFYSEC(DWORD window) {
    HWND given = CallingWindow(window, "KRVNOTIFYSEC");
    if (given == 0 || AttachedInstance(WindowInstance(given)) == nullptr) return 0;
    TakeCallingWindows(given);
    return 0;
}

WORD NS(DWORD window) { return KRVNOTIFYSEC(window); }
