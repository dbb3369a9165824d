// panel_paint.cpp: backgrounds, full-screen items and tiles. The show item (background -4) sets
// the show-item timer that advances the show, unless its sound's end will (MM_MCINOTIFY).
#include "korivan/panels/panel_paint.h"

#include "korivan/host/library_palette.h"
#include "korivan/host/library_state.h"
#include "korivan/host/viewer_link.h"
#include "korivan/panels/bitmap_cache.h"
#include "korivan/panels/panel_dialog.h"
#include "korivan/panels/panel_image.h"
#include "korivan/panels/panel_timers.h"
#include "korivan/shows/picture_painter.h"
#include "korivan/shows/wave_file.h"
#include "korivan/sound/wave_devices.h"
#include "korivan/video/panel_video.h"
#include "platform/api/gdi.h"
#include "platform/api/mmsystem_wave.h"
#include "platform/api/user.h"

namespace {

constexpr UINT SYNC_SOUND_PAUSE_MS = 750;

// The show item's sound decides when the next item comes: its end (MCI), 750 ms after a sound
// played synchronously, or slideInterval.
void ArrangeShowItemEnd(HWND panel, PanelRecord& record) {
    if (record.soundFile[0] == '\0') {
        SetPanelTimer(panel, TIMER_SHOWITEM, record.slideInterval);
        return;
    }
    if (HasRealWaveDevice() == 1) {
        if (PlayWaveFile(panel, record.viewerInstance, record.soundFile, 1) == 0)
            SetPanelTimer(panel, TIMER_SHOWITEM, record.slideInterval);
        return;
    }
    const InstanceRecord* instance = AttachedInstance(record.viewerInstance);
    bool soundAllowed = instance != nullptr && (instance->mciConfigFlags & CFG_SOUND) != 0;
    if (HasWaveDevice() == 1 && soundAllowed && sndPlaySound(record.soundFile, SND_NODEFAULT)) {
        SetPanelTimer(panel, TIMER_SHOWITEM, SYNC_SOUND_PAUSE_MS);
        return;
    }
    SetPanelTimer(panel, TIMER_SHOWITEM, record.slideInterval);
}

void PaintVideoItem(HWND panel, HDC dc, PanelRecord& record, HWND owner) {
    if (StartPanelVideo(panel, dc, record.videoFile, record.viewerInstance) != 0) {
        SetFocus(owner);
        return;
    }
    ShowFileError(panel, record.videoFile, STR_VIDEO_FILE_ERROR);
    PostForcedClick(panel);
}

void PaintShowItem(HWND panel, HDC dc, PanelRecord& record) {
    HWND owner = PanelOwnerWindow(record);
    SetFocus(owner);
    SetFocus(panel);
    if (record.pictureFile[0] == '\0') {
        if (record.videoFile[0] != '\0') {
            PaintVideoItem(panel, dc, record, owner);
        } else {
            ShowFileError(panel, record.videoFile, STR_VIDEO_FILE_ERROR);
            PostForcedClick(panel);
        }
        return;
    }
    ClosePanelVideo(GetDlgItem(panel, VIDEO_WINDOW_ID), 0);
    if (DrawPictureFile(panel, dc, record.pictureFile) == 0) {
        ShowFileError(panel, record.pictureFile, STR_BITMAP_FILE_ERROR);
        PostForcedClick(panel);
        return;
    }
    ArrangeShowItemEnd(panel, record);
    SetFocus(owner);
}

}  // namespace

RECT VisiblePanelRect(HWND panel, const PanelRecord& record) {
    HWND owner = PanelOwnerWindow(record);
    RECT ownerClient{};
    GetClientRect(owner, &ownerClient);
    POINT corners[2] = {{ownerClient.left, ownerClient.top}, {ownerClient.right, ownerClient.bottom}};
    MapWindowPoints(owner, panel, corners, 2);
    RECT mapped{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    RECT client{};
    GetClientRect(panel, &client);
    RECT visible{};
    IntersectRect(&visible, &mapped, &client);
    return visible;
}

void PaintPanelBackground(HWND panel, HDC dc, const PanelRecord& record, const RECT& visible) {
    WORD drawn = 1;
    if (record.backgroundId >= 0)
        drawn = DrawPanelImage(panel, dc, visible, POINT{visible.left, visible.top}, record.backgroundId, nullptr, 0, 0,
                               0, -1, 0, 0);
    if (record.backgroundId != BACKGROUND_COLOUR_FILL && drawn != 0) return;
    HBRUSH brush = CreateSolidBrush(record.backgroundColour);
    if (brush == 0) return;
    SelectedPalette selected = SelectCurrentPalette(dc, record.viewerInstance);
    HGDIOBJ previous = SelectObject(dc, brush);
    PatBlt(dc, visible.left, visible.top, visible.right - visible.left, visible.bottom - visible.top, PATCOPY);
    SelectObject(dc, previous);
    RestorePalette(selected);
    DeleteObject(brush);
}

BOOL PaintPanel(HWND panel) {
    PanelRecord* record = LockPanelRecord(panel);
    if (record == nullptr) return FALSE;
    if (record->templateId == PAGE_TEMPLATE_ID) {
        UnlockPanelRecord(panel);
        return FALSE;
    }
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(panel, &paint);
    RECT visible = VisiblePanelRect(panel, *record);
    switch (record->backgroundId) {
        case BACKGROUND_PICTURE_FILE: PaintFullScreenPicture(panel, dc, *record); break;
        case BACKGROUND_VIDEO_FILE: {
            HWND owner = PanelOwnerWindow(*record);
            SetFocus(owner);
            SetFocus(panel);
            PaintVideoItem(panel, dc, *record, owner);
            break;
        }
        case BACKGROUND_SHOW_ITEM: PaintShowItem(panel, dc, *record); break;
        default: PaintPanelBackground(panel, dc, *record, visible); break;
    }
    UnlockPanelRecord(panel);
    EndPaint(panel, &paint);
    return FALSE;
}

void TilePanel(HWND panel, const PanelRecord& record) {
    HBITMAP tile = record.tileId >= 0 ? CachedBitmap(record.tileId) : 0;
    if (tile == 0) return;
    HDC dc = GetDC(panel);
    SelectedPalette selected = SelectCurrentPalette(dc, record.viewerInstance);
    HDC memory = CreateCompatibleDC(dc);
    if (memory != 0) {
        HGDIOBJ previous = SelectObject(memory, tile);
        SetMapMode(memory, GetMapMode(dc));
        BITMAP info{};
        GetObject(tile, sizeof info, &info);
        POINT size{info.bmWidth, info.bmHeight};
        DPtoLP(dc, &size, 1);
        POINT origin{0, 0};
        DPtoLP(memory, &origin, 1);
        RECT main{};
        GetWindowRect(ViewerMainWindow(record.viewerInstance), &main);
        POINT corners[2] = {{main.left, main.top}, {main.right, main.bottom}};
        ScreenToClient(panel, &corners[0]);
        ScreenToClient(panel, &corners[1]);
        DPtoLP(dc, corners, 2);
        if (size.x > 0 && size.y > 0) {
            int columns = (corners[1].x - corners[0].x + size.x - 1) / size.x;
            int rows = (corners[1].y - corners[0].y + size.y - 1) / size.y;
            for (int row = 0; row < rows; ++row) {
                for (int column = 0; column < columns; ++column)
                    BitBlt(dc, column * size.x, row * size.y, size.x, size.y, memory, origin.x, origin.y, SRCCOPY);
            }
        }
        SelectObject(memory, previous);
        DeleteDC(memory);
    }
    RestorePalette(selected);
    ReleaseDC(panel, dc);
}

UINT RealisePanelPalette(HWND panel) {
    PanelRecord* record = LockPanelRecord(panel);
    if (record == nullptr) return 0;
    HINSTANCE viewerInstance = record->viewerInstance;
    UnlockPanelRecord(panel);
    UINT changed = RealiseCurrentPalette(panel, viewerInstance);
    if (changed != 0) InvalidateRect(panel, nullptr, FALSE);
    return changed;
}
