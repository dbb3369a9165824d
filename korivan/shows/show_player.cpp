// show_player.cpp: starting and ending a show. The first slide is read before the panel is made,
// so a list without any slide makes nothing.
#include "korivan/shows/show_player.h"

#include <string>

#include "korivan/host/calling_window.h"
#include "korivan/host/library_state.h"
#include "korivan/host/secondary_windows.h"
#include "korivan/host/system_commands.h"
#include "korivan/host/viewer_link.h"
#include "korivan/panels/cursor_cache.h"
#include "korivan/panels/hot_spots.h"
#include "korivan/panels/panel_dialog.h"
#include "korivan/panels/panel_lifecycle.h"
#include "korivan/panels/panel_record.h"
#include "korivan/panels/panel_table.h"
#include "korivan/shows/show_list.h"
#include "platform/api/kernel_files.h"
#include "platform/api/kernel_memory.h"
#include "platform/api/user.h"

namespace {

constexpr INT SHOW_PANEL = 33;
constexpr INT CURSOR_HAND = 401;
constexpr int OUT_OF_THE_WAY_Y = 10000;

struct ShowSettings {
    WORD loop;
    WORD closable;
    WORD interactive;
};

ShowSettings ForcedBy(WORD mode, ShowSettings asked) {
    switch (mode) {
        case 1: return {1, asked.closable, asked.interactive};
        case 2: return {1, 0, 1};
        case 3: return {1, 0, 0};
        default: return asked;
    }
}

WORD SlideMilliseconds(WORD tenths) {
    DWORD ms = static_cast<DWORD>(tenths) * 100;
    return ms > MAX_SLIDE_INTERVAL_MS ? MAX_SLIDE_INTERVAL_MS : static_cast<WORD>(ms);
}

WORD ReadFirstSlide(LPCSTR titleFile, LPCSTR listName, PanelRecord& record) {
    WORD entry = ReadShowEntry(titleFile, listName, record.pictureFile, record.videoFile, record.soundFile,
                               record.showLoops, 0);
    while (entry == SHOW_ENTRY_SKIP)
        entry = ReadShowEntry(nullptr, nullptr, record.pictureFile, record.videoFile, record.soundFile, record.showLoops, 0);
    return entry;
}

}  // namespace

WORD StartShow(DWORD window, LPCSTR titleFile, LPCSTR listName, WORD loop, WORD slideInterval, WORD closable,
               WORD interactive) {
    auto [viewerInstance, main, top] = TakeCallingWindows(static_cast<HWND>(LOWORD(window)));
    RECT outer{};
    GetWindowRect(top, &outer);
    if (PanelExists(viewerInstance, SHOW_PANEL) != 0) return 1;
    DLGPROC dialogProc = PanelDialogProc();
    if (dialogProc == nullptr) return 0;
    HGLOBAL block = 0;
    PanelRecord* record = NewPanelRecord(SHOW_PANEL, static_cast<INT>(outer.left), static_cast<INT>(outer.top),
                                         viewerInstance, top != main ? top : 0, block);
    if (record == nullptr) return 0;
    record->showListActive = 1;
    InstanceRecord* instance = AttachedInstance(viewerInstance);
    ShowSettings show = ForcedBy(instance != nullptr ? instance->fullScreenShowMode : 0, {loop, closable, interactive});
    record->showInteractive = show.interactive;
    record->showLoops = show.loop;
    record->slideInterval = SlideMilliseconds(slideInterval);
    if (ReadFirstSlide(titleFile, listName, *record) == SHOW_ENTRY_END) {
        GlobalUnlock(block);
        GlobalFree(block);
        return 0;
    }
    HWND panel = OpenPanelDialog(viewerInstance, SHOW_PANEL, top, dialogProc, block);
    if (panel == 0) {
        ReadShowEntry(nullptr, nullptr, nullptr, nullptr, nullptr, 0, 1);
        return 0;
    }
    MakeTopmost(panel);
    AcquireCursor(CURSOR_HAND);
    SetCursorPos(0, OUT_OF_THE_WAY_Y);
    if (show.closable != 0)
        KRVSETHOTSPOTCMD(window, SHOW_PANEL, 0, "", 1, 0);
    else if (instance != nullptr)
        instance->fullScreenShowActive = 1;
    WORD shown = KRVSHOWPANEL(window, SHOW_PANEL, 0, "");
    if (show.closable != 0) return shown;
    return static_cast<WORD>(SetFocus(top));
}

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

WORD KRVFULLSCREENSHOW(DWORD window, LPCSTR titleFile, LPCSTR listName, WORD loop, WORD slideInterval) {
    CallingWindow(window, "KRVFULLSCREENSHOW");
    return StartShow(window, titleFile, listName, loop, slideInterval, 1, 1);
}

WORD FSS(DWORD window, LPCSTR titleFile, LPCSTR listName, WORD loop, WORD slideInterval) {
    return KRVFULLSCREENSHOW(window, titleFile, listName, loop, slideInterval);
}

void KRVGUIDEDTOUR(DWORD window, LPCSTR titleFile, LPCSTR listName, WORD useWindowsFolder, WORD interactive,
                   WORD closable, WORD loop, WORD slideInterval) {
    CallingWindow(window, "KRVGUIDEDTOUR");
    if (useWindowsFolder == 0) {
        StartShow(window, titleFile, listName, loop, slideInterval, closable, interactive);
        return;
    }
    if (listName == nullptr || listName[0] == '\0' || listName[0] == '!') return;
    char folder[TEXT_SIZE] = {};
    UINT length = GetWindowsDirectory(folder, sizeof folder);
    if (length == 0 || length >= sizeof folder) return;
    std::string path(folder, length);
    if (path.back() != '\\') path += '\\';
    path += listName;
    if (path.size() >= TEXT_SIZE) return;
    StartShow(window, "", path.c_str(), loop, slideInterval, closable, interactive);
}

void GT(DWORD window, LPCSTR titleFile, LPCSTR listName, WORD useWindowsFolder, WORD interactive, WORD closable,
        WORD loop, WORD slideInterval) {
    KRVGUIDEDTOUR(window, titleFile, listName, useWindowsFolder, interactive, closable, loop, slideInterval);
}

void KRVSETFSSMODE(DWORD window, WORD mode) {
    auto given = CallingWindow(window, "KRVSETFSSMODE");
    if (given == 0) return;
    if (InstanceRecord* instance = AttachedInstance(WindowInstance(given)); instance != nullptr)
        instance->fullScreenShowMode = mode;
}

void SFSSM(DWORD window, WORD mode) { KRVSETFSSMODE(window, mode); }
