// slide_sequence.cpp: setting a sequence up in the panel's record and timers.
#include "korivan/shows/slide_sequence.h"

#include "korivan/host/calling_window.h"
#include "korivan/host/library_palette.h"
#include "korivan/host/library_state.h"
#include "korivan/panels/binding_text.h"
#include "korivan/panels/bitmap_cache.h"
#include "korivan/panels/data_picture.h"
#include "korivan/panels/hot_spots.h"
#include "korivan/panels/panel_lifecycle.h"
#include "korivan/panels/panel_table.h"
#include "korivan/panels/panel_timers.h"
#include "korivan/sound/sound_playback.h"
#include "korivan/sound/wave_devices.h"
#include "platform/api/gdi.h"
#include "platform/api/user.h"

namespace {

constexpr UINT SEQUENCE_SOUND_DELAY_MS = 2000;
constexpr WORD SECOND_PICTURE_OFFSET = 500;

// Writes the second picture into the cached bitmap of the panel's background.
void LoadSecondPicture(HWND panel, const PanelRecord& record, WORD pictureNumber) {
    DataPicture picture = OpenDataPicture(static_cast<WORD>(pictureNumber + SECOND_PICTURE_OFFSET));
    if (picture.loaded == 0) return;
    HDC dc = GetDC(panel);
    SelectedPalette selected = SelectCurrentPalette(dc, record.viewerInstance);
    if (HBITMAP background = CachedBitmap(record.backgroundId); background != 0)
        SetDIBits(dc, background, 0, static_cast<UINT>(picture.height), picture.bits, PictureInfo(picture),
                  DIB_RGB_COLORS);
    CloseDataPicture(picture);
    RestorePalette(selected);
    ReleaseDC(panel, dc);
}

}  // namespace

void KRVOPENSEQUENCE(DWORD window, WORD panel, INT cursorIndex, LPCSTR macro, WORD pictureNumber, WORD firstDelay,
                     WORD secondDelay, LPCSTR soundFile) {
    // Without a window nothing below would happen; the mistake is reported once, under this name.
    HWND given = CallingWindow(window, "KRVOPENSEQUENCE");
    if (IsWindow(given) == 0) return;
    KRVCREATEPANEL(window, panel, 0, 0, 1);
    KRVSETHOTSPOTCMD(window, panel, 0, macro, 1, cursorIndex);
    KRVSHOWPANEL(window, panel, 0, "");
    HWND panelWindow = PanelWindow(WindowInstance(given), panel);
    if (panelWindow == 0) return;
    PanelRecord* record = LockPanelRecord(panelWindow);
    if (record == nullptr) return;
    record->sequenceStep = 0;
    GetClientRect(panelWindow, &record->sequenceRect);
    if (HasRealWaveDevice() == 0) {
        // A name cut to the field would play another file: an overlong one plays nothing.
        if (FitsTextField(soundFile))
            platform::base::CopyBounded(record->sequenceSound, sizeof record->sequenceSound, BindingText(soundFile));
        SetPanelTimer(panelWindow, TIMER_SEQSOUND, SEQUENCE_SOUND_DELAY_MS);
    } else {
        PlayMciSoundFile(record->viewerInstance, soundFile, 1);
        if (record->backgroundId >= 0) {
            SetPanelTimer(panelWindow, TIMER_SEQSTART, TenthsToTimerMs(firstDelay));
            record->sequenceInterval = secondDelay;
            LoadSecondPicture(panelWindow, *record, pictureNumber);
        }
    }
    UnlockPanelRecord(panelWindow);
}

void OS(DWORD window, WORD panel, INT cursorIndex, LPCSTR macro, WORD pictureNumber, WORD firstDelay, WORD secondDelay,
        LPCSTR soundFile) {
    KRVOPENSEQUENCE(window, panel, cursorIndex, macro, pictureNumber, firstDelay, secondDelay, soundFile);
}
