// panel_video.cpp: the MCI command sequences of a panel's video: open, sound switch, palette,
// placing the video window, seek; status and play or resume; close.
#include "korivan/video/panel_video.h"

#include "korivan/host/picture_palette.h"
#include "korivan/host/library_state.h"
#include "korivan/panels/panel_dialog.h"
#include "korivan/panels/panel_record.h"
#include "korivan/panels/panel_table.h"
#include "korivan/sound/wave_devices.h"
#include "korivan/video/mci_config.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel_strings.h"
#include "platform/api/mmsystem_mci.h"
#include "platform/api/user.h"

namespace {

constexpr WORD CURSOR_HOURGLASS = 420;
constexpr INT VIDEO_PANEL = 29;
constexpr INT SHOW_PANEL = 33;
constexpr WORD CONFIG_WITHOUT_SOUND = 0x0012;

DWORD_PTR Block(auto& parameters) { return reinterpret_cast<DWORD_PTR>(&parameters); }

// The hourglass is kept off a show that runs by itself (as the picture painter keeps it off).
bool ShowsHourglass(HWND panel, HINSTANCE viewerInstance) {
    const InstanceRecord* instance = AttachedInstance(viewerInstance);
    if (viewerInstance == 0 || instance == nullptr || instance->fullScreenShowActive == 0) return true;
    if (PanelExists(viewerInstance, SHOW_PANEL) == 0 && PanelExists(viewerInstance, VIDEO_PANEL) == 0) return true;
    PanelRecord* record = LockPanelRecord(panel);
    if (record == nullptr) return true;
    bool interactive = record->showInteractive != 0;
    UnlockPanelRecord(panel);
    return interactive;
}

// The video window takes the video's size, centred in the panel.
void PlaceVideoWindow(HWND panel, HWND video, MCIDEVICEID device) {
    MCI_ANIM_RECT_PARMS where{};
    mciSendCommand(device, MCI_WHERE, MCI_ANIM_WHERE_DESTINATION | MCI_WAIT, Block(where));
    SetWindowPos(video, 0, 0, 0, where.rc.right - where.rc.left, where.rc.bottom - where.rc.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    RECT panelClient{};
    RECT videoClient{};
    GetClientRect(panel, &panelClient);
    GetClientRect(video, &videoClient);
    auto x = static_cast<INT>(panelClient.right - videoClient.right - panelClient.left);
    auto y = static_cast<INT>(panelClient.bottom - videoClient.bottom - panelClient.top);
    SetWindowPos(video, 0, static_cast<INT>(x >> 1), static_cast<INT>(y >> 1), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    MCI_ANIM_WINDOW_PARMS window{};
    window.hWnd = video;
    mciSendCommand(device, MCI_WINDOW, MCI_ANIM_WINDOW_HWND | MCI_WAIT, Block(window));
    MCI_SEEK_PARMS seek{};
    mciSendCommand(device, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, Block(seek));
}

// Plays the open device from the start, or resumes it when paused; false when a command failed.
bool RunDevice(HWND panel, MCIDEVICEID device, WORD config) {
    MCI_STATUS_PARMS status{};
    status.dwItem = MCI_STATUS_MODE;
    if (mciSendCommand(device, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, Block(status)) != 0) return false;
    HWND video = GetDlgItem(panel, VIDEO_WINDOW_ID);
    if (status.dwReturn == MCI_MODE_STOP) {
        MCI_SEEK_PARMS seek{};
        if (mciSendCommand(device, MCI_SEEK, MCI_SEEK_TO_START, Block(seek)) != 0) return false;
        MCI_PLAY_PARMS play{};
        play.dwCallback = video;
        DWORD mode = (config & CFG_FULLSCREEN) != 0 ? MCI_MCIAVI_PLAY_FULLSCREEN : MCI_MCIAVI_PLAY_WINDOW;
        return mciSendCommand(device, MCI_PLAY, MCI_NOTIFY | mode, Block(play)) == 0;
    }
    if (status.dwReturn == MCI_MODE_PAUSE) {
        MCI_GENERIC_PARMS resume{};
        resume.dwCallback = video;
        return mciSendCommand(device, MCI_RESUME, MCI_NOTIFY, Block(resume)) == 0;
    }
    return true;
}

WORD StartOpened(HWND panel, HINSTANCE viewerInstance) {
    if (OpenPanelVideo(panel) == 0) return 0;
    const InstanceRecord* instance = AttachedInstance(viewerInstance);
    MCIDEVICEID device = instance != nullptr ? instance->mciDeviceId : 0;
    return RunDevice(panel, device, GetMciConfig(viewerInstance)) ? 1 : 0;
}

}  // namespace

WORD StartPanelVideo(HWND panel, HDC dc, LPCSTR, HINSTANCE viewerInstance) {
    if (const InstanceRecord* instance = AttachedInstance(viewerInstance); instance != nullptr && instance->mciDeviceId != 0)
        return 1;
    HCURSOR hourglass = 0;
    HCURSOR previous = 0;
    if (ShowsHourglass(panel, viewerInstance)) {
        hourglass = LoadCursor(Library().moduleHandle, MAKEINTRESOURCE(CURSOR_HOURGLASS));
        previous = SetCursor(hourglass);
    }
    RECT client{};
    GetClientRect(panel, &client);
    HGDIOBJ brush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    PatBlt(dc, client.left, client.top, client.right - client.left, client.bottom - client.top, PATCOPY);
    SelectObject(dc, brush);
    WORD started = StartOpened(panel, viewerInstance);
    if (hourglass != 0) {
        SetCursor(previous);
        DestroyCursor(hourglass);
    }
    return started;
}

WORD OpenPanelVideo(HWND panel) {
    HWND video = GetDlgItem(panel, VIDEO_WINDOW_ID);
    ShowWindow(video, SW_SHOWNORMAL);
    WORD config = HasWaveDevice() != 0 ? CFG_AT_ATTACH : CONFIG_WITHOUT_SOUND;
    char element[TEXT_SIZE] = {};
    HINSTANCE viewerInstance = 0;
    if (PanelRecord* record = LockPanelRecord(panel); record != nullptr) {
        viewerInstance = record->viewerInstance;
        config = GetMciConfig(viewerInstance);
        lstrcpy(element, record->videoFile);
        UnlockPanelRecord(panel);
    }
    bool fullScreen = (config & CFG_FULLSCREEN) != 0;
    MCI_ANIM_OPEN_PARMS open{};
    open.lpstrDeviceType = "AVIVIDEO";
    open.lpstrElementName = element;
    open.dwStyle = WS_CHILD;
    open.hWndParent = panel;
    DWORD flags = MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | (fullScreen ? 0 : MCI_ANIM_OPEN_WS | MCI_ANIM_OPEN_PARENT);
    if (mciSendCommand(0, MCI_OPEN, flags, Block(open)) != 0) return 0;
    MCIDEVICEID device = open.wDeviceID;
    MCI_SET_PARMS set{};
    set.dwAudio = MCI_SET_AUDIO_ALL;
    mciSendCommand(device, MCI_SET, MCI_SET_AUDIO | ((config & CFG_SOUND) != 0 ? MCI_SET_ON : MCI_SET_OFF), Block(set));
    if (device != 0) {
        MCI_STATUS_PARMS palette{};
        palette.dwItem = MCI_ANIM_STATUS_HPAL;
        mciSendCommand(device, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, Block(palette));
        if (InstanceRecord* instance = AttachedInstance(viewerInstance); instance != nullptr) {
            auto reported = static_cast<HPALETTE>(palette.dwReturn);
            TakePicturePalette(*instance, reported != 0 ? reported : NO_PALETTE_TO_REALISE, true);
            instance->mciDeviceId = device;
        }
    }
    if (fullScreen) return 1;
    PlaceVideoWindow(panel, video, device);
    return 1;
}

void ClosePanelVideo(HWND videoWindow, WORD paintBlack) {
    HWND panel = GetParent(videoWindow);
    if (PanelRecord* record = LockPanelRecord(panel); record != nullptr) {
        HINSTANCE viewerInstance = record->viewerInstance;
        UnlockPanelRecord(panel);
        if (InstanceRecord* instance = AttachedInstance(viewerInstance); instance != nullptr) {
            MCI_GENERIC_PARMS close{};
            mciSendCommand(instance->mciDeviceId, MCI_CLOSE, MCI_WAIT, Block(close));
            instance->mciDeviceId = 0;
            // The device's palette goes with the device: a handle kept would name nothing.
            if (instance->picturePaletteReported != 0) DropPicturePalette(*instance);
        }
    }
    if (paintBlack != 0) {
        RECT client{};
        GetClientRect(videoWindow, &client);
        HDC dc = GetDC(videoWindow);
        HGDIOBJ brush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
        PatBlt(dc, 0, 0, client.right, client.bottom, PATCOPY);
        SelectObject(dc, brush);
        ReleaseDC(videoWindow, dc);
    }
    ShowWindow(videoWindow, SW_HIDE);
}
