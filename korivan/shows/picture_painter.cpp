// picture_painter.cpp: DrawPictureFile, the full-screen picture's paint and the file-error box.
// The name decides the reader, ".BMP" first, so a name holding both is a BMP; the name is
// upper-cased in place, so the record shows it as the painter used it.
#include "korivan/shows/picture_painter.h"

#include <cstring>

#include "korivan/host/library_state.h"
#include "korivan/host/library_strings.h"
#include "korivan/host/viewer_link.h"
#include "korivan/panels/panel_dialog.h"
#include "korivan/panels/panel_table.h"
#include "korivan/pictures/bmp_renderer.h"
#include "korivan/pictures/gif_renderer.h"
#include "korivan/shows/wave_file.h"
#include "korivan/sound/wave_devices.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel_diagnostics.h"
#include "platform/api/kernel_strings.h"
#include "platform/api/mmsystem_wave.h"
#include "platform/api/user.h"
#include "platform/api/user_msgbox.h"
#include "platform/base/bounded_copy.h"

namespace {

constexpr int CAPTION_ROOM = 32;
constexpr int FORMAT_ROOM = 64;
constexpr int NAME_ROOM = 128;
constexpr WORD CURSOR_HOURGLASS = 420;
constexpr INT VIDEO_PANEL = 29;
constexpr INT SHOW_PANEL = 33;

// A show that runs by itself draws its pictures without the hourglass.
bool ShowsHourglass(HWND panel) {
    PanelRecord* record = LockPanelRecord(panel);
    if (record == nullptr) return true;
    HINSTANCE viewerInstance = record->viewerInstance;
    WORD interactive = record->showInteractive;
    UnlockPanelRecord(panel);
    const InstanceRecord* instance = AttachedInstance(viewerInstance);
    bool showRunning = PanelExists(viewerInstance, SHOW_PANEL) != 0 || PanelExists(viewerInstance, VIDEO_PANEL) != 0;
    return !(showRunning && instance != nullptr && instance->fullScreenShowActive != 0 && interactive == 0);
}

WORD DrawNamedPicture(HWND panel, HDC dc, LPCSTR path) {
    if (std::strstr(path, ".BMP") != nullptr) return DrawBmpFile(panel, dc, path);
    if (std::strstr(path, ".GIF") != nullptr) return DrawGifFile(panel, dc, path);
    if (path[0] != '\0') ReportRefusal(path, "the name says neither .BMP nor .GIF");
    return 0;
}

void PlayPictureSound(HWND panel, const PanelRecord& record) {
    if (HasRealWaveDevice() == 1)
        PlayWaveFile(panel, record.viewerInstance, record.soundFile, 0);
    else if (HasWaveDevice() == 1)
        sndPlaySound(record.soundFile, SND_NODEFAULT);
}

}  // namespace

WORD DrawPictureFile(HWND panel, HDC dc, LPSTR path) {
    if (path == nullptr) return 0;
    AnsiUpper(path);
    HCURSOR hourglass = 0;
    HCURSOR previous = 0;
    if (ShowsHourglass(panel)) {
        hourglass = LoadCursor(Library().moduleHandle, MAKEINTRESOURCE(CURSOR_HOURGLASS));
        previous = SetCursor(hourglass);
    }
    WORD drawn = DrawNamedPicture(panel, dc, path);
    if (drawn == 0) {
        RECT client{};
        GetClientRect(panel, &client);
        PatBlt(dc, client.left, client.top, client.right - client.left, client.bottom - client.top, BLACKNESS);
    }
    if (hourglass != 0) {
        SetCursor(previous);
        DestroyCursor(hourglass);
    }
    return drawn;
}

void PaintFullScreenPicture(HWND panel, HDC dc, PanelRecord& record) {
    HWND focus = PanelOwnerWindow(record);
    SetFocus(focus);
    SetFocus(panel);
    if (DrawPictureFile(panel, dc, record.pictureFile) == 0) {
        ShowFileError(panel, record.pictureFile, STR_BITMAP_FILE_ERROR);
        PostForcedClick(panel);
        return;
    }
    if (record.soundFile[0] != '\0') PlayPictureSound(panel, record);
    SetFocus(focus);
}

void ShowFileError(HWND window, LPCSTR fileName, UINT stringId) {
    char caption[CAPTION_ROOM];
    char format[FORMAT_ROOM];
    if (LoadLibraryString(STR_CAPTION, caption, sizeof caption) == 0) return;
    if (LoadLibraryString(stringId, format, sizeof format) == 0) return;
    char name[NAME_ROOM];
    platform::base::CopyBounded(name, sizeof name, fileName != nullptr ? fileName : "");
    char text[FORMAT_ROOM + NAME_ROOM];
    wsprintf(text, format, name);
    MessageBox(window, text, caption, MB_SYSTEMMODAL | MB_ICONSTOP);
}
