// video_availability.cpp: the two probes, the refusal box and KRVVIDEOOK.
#include "korivan/video/video_availability.h"

#include "korivan/host/calling_window.h"
#include "korivan/host/library_state.h"
#include "korivan/host/library_strings.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel_strings.h"
#include "platform/api/mmsystem_mci.h"
#include "platform/api/user.h"
#include "platform/api/user_msgbox.h"

namespace {

constexpr int TITLE_ROOM = 32;
constexpr int MESSAGE_ROOM = 128;

// Opens the device type with nothing but its name and closes whatever opened; true when the open
// reported no error.
bool DeviceTypeOpens(LPCSTR type) {
    MCI_OPEN_PARMS open{};
    open.lpstrDeviceType = type;
    MCIERROR error = mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&open));
    if (open.wDeviceID != 0) {
        MCI_GENERIC_PARMS close{};
        mciSendCommand(open.wDeviceID, MCI_CLOSE, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&close));
    }
    return error == 0;
}

}  // namespace

WORD ProbeVideoDevices() {
    LibraryState& library = Library();
    if (library.videoProbeDone != 0) return library.videoDevicesOk;
    library.videoProbeDone = 1;
    library.videoDevicesOk = DeviceTypeOpens("AVIVIDEO") && DeviceTypeOpens("MCIMPEG") ? 1 : 0;
    return library.videoDevicesOk;
}

WORD ProbeDisplayColours(HWND window) {
    LibraryState& library = Library();
    if (library.displayProbeDone != 0) return library.displayColoursOk;
    if (window == 0) return 0;
    library.displayProbeDone = 1;
    HDC dc = GetDC(window);
    auto colourBits = static_cast<INT>(GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES));
    ReleaseDC(window, dc);
    library.displayColoursOk = colourBits >= 8 ? 1 : 0;
    return library.displayColoursOk;
}

WORD VideoCanPlay(HWND window) { return ProbeVideoDevices() != 0 && ProbeDisplayColours(window) != 0 ? 1 : 0; }

int ShowVideoRefusal(HWND owner, UINT stringId) {
    char title[TITLE_ROOM];
    char message[MESSAGE_ROOM];
    char reason[MESSAGE_ROOM];
    LoadLibraryString(STR_CAPTION, title, sizeof title);
    lstrcpy(message, title);
    LoadLibraryString(stringId, reason, sizeof reason);
    // The title holds at most 31 characters: the message always has room for the reason's 96.
    reason[MESSAGE_ROOM - TITLE_ROOM] = '\0';
    lstrcat(message, reason);
    return MessageBox(owner, message, title, MB_SYSTEMMODAL | MB_ICONHAND);
}

WORD KRVVIDEOOK(DWORD window, WORD tell) {
    auto given = CallingWindow(window, "KRVVIDEOOK");
    if (given == 0) return 0;
    if (ProbeVideoDevices() == 0) {
        if (tell != 0) ShowVideoRefusal(given, STR_VIDEO_NOT_INSTALLED);
        return 0;
    }
    if (ProbeDisplayColours(given) == 0) {
        if (tell != 0) ShowVideoRefusal(given, STR_NO_256_COLOURS);
        return 0;
    }
    return 1;
}

WORD VOK(DWORD window, WORD tell) { return KRVVIDEOOK(window, tell); }
