// panel_timers.cpp: what each panel timer does when it fires. The self-close copies the close
// macro before destroying the window, since the panel's WM_NCDESTROY frees the record; the
// sequence sound plays synchronously and then drops the clicks made meanwhile, so that only the
// forced click closes the panel.
#include "korivan/panels/panel_timers.h"

#include "korivan/host/library_state.h"
#include "korivan/host/main_window.h"
#include "korivan/host/pending_clicks.h"
#include "korivan/host/viewer_link.h"
#include "korivan/panels/panel_dialog.h"
#include "korivan/panels/panel_record.h"
#include "platform/api/kernel_modules.h"
#include "platform/api/mmsystem_mci.h"
#include "platform/api/mmsystem_wave.h"
#include "platform/api/user.h"
#include "platform/api/viewer_api.h"
#include "platform/base/bounded_copy.h"

namespace {

constexpr DWORD MAX_TIMER_TENTHS = 650;
constexpr UINT MAX_TIMER_MS = 65000;
constexpr UINT MIN_SEQUENCE_STEP_MS = 60;

void CloseItself(HWND panel) {
    PanelRecord* record = LockPanelRecord(panel);
    if (record == nullptr) {
        DestroyWindow(panel);
        return;
    }
    if (record->closeMacro[0] == '\0') {
        UnlockPanelRecord(panel);
        DestroyWindow(panel);
        return;
    }
    VWR viewer = VWRFROMHINST(record->viewerInstance);
    char macro[TEXT_SIZE];
    platform::base::CopyBounded(macro, sizeof macro, record->closeMacro);
    UnlockPanelRecord(panel);
    DestroyWindow(panel);
    VWRCOMMAND(viewer, nullptr, macro, 0);
}

// The sequence's first delay is over: the second picture shows, and the second delay starts.
void StartSequenceStep(HWND panel) {
    PanelRecord* record = LockPanelRecord(panel);
    if (record == nullptr) return;
    UINT milliseconds = TenthsToTimerMs(record->sequenceInterval);
    if (milliseconds < MIN_SEQUENCE_STEP_MS) milliseconds = MIN_SEQUENCE_STEP_MS;
    SetPanelTimer(panel, TIMER_SEQSTEP, milliseconds);
    InvalidateRect(panel, &record->sequenceRect, TRUE);
    UnlockPanelRecord(panel);
}

void EndSequence(HWND panel, bool playSound) {
    PanelRecord* record = LockPanelRecord(panel);
    if (record == nullptr) return;
    HWND main = ViewerMainWindow(record->viewerInstance);
    if (playSound) {
        sndPlaySound(record->sequenceSound, SND_NODEFAULT);
        FlushPendingClicks();
    }
    MainWindowCommand(main, MAIN_ALLOW_MOVES);
    PostForcedClick(panel);
    UnlockPanelRecord(panel);
}

// The show item's time is up: the panel hears it as the end of the item's sound.
void EndShowItem(HWND panel) {
    WORD device = 0;
    if (PanelRecord* record = LockPanelRecord(panel); record != nullptr) {
        if (const InstanceRecord* instance = AttachedInstance(record->viewerInstance); instance != nullptr)
            device = instance->mciDeviceId;
        UnlockPanelRecord(panel);
    }
    PostMessage(panel, MM_MCINOTIFY, MCI_NOTIFY_FAILURE, static_cast<LPARAM>(MAKELONG(device, 0)));
}

}  // namespace

UINT TenthsToTimerMs(DWORD tenths) {
    return tenths > MAX_TIMER_TENTHS ? MAX_TIMER_MS : static_cast<UINT>(tenths * 100);
}

void SetPanelTimer(HWND panel, UINT id, UINT milliseconds) {
    auto proc = reinterpret_cast<TIMERPROC>(GetProcAddress(Library().moduleHandle, "DialogTimerProc"));
    SetTimer(panel, id, milliseconds, proc);
}

void DialogTimerProc(HWND panel, UINT, UINT timerId, DWORD) {
    KillTimer(panel, timerId);
    switch (timerId) {
        case TIMER_SELFCLOSE: CloseItself(panel); break;
        case TIMER_SEQSTART: StartSequenceStep(panel); break;
        case TIMER_SEQSTEP: EndSequence(panel, false); break;
        case TIMER_SEQSOUND: EndSequence(panel, true); break;
        case TIMER_SHOWITEM: EndShowItem(panel); break;
        default: break;
    }
}
