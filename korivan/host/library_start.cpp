// library_start.cpp: start-up, the DLL messages, attach, refusal and detach.
#include "korivan/host/library_start.h"

#include "korivan/host/library_palette.h"
#include "korivan/host/picture_palette.h"
#include "korivan/host/library_state.h"
#include "korivan/host/library_strings.h"
#include "korivan/host/main_window.h"
#include "korivan/host/viewer_link.h"
#include "korivan/panels/button_class.h"
#include "korivan/panels/panel_lifecycle.h"
#include "korivan/resources/library_resources.h"
#include "korivan/sound/flags.h"
#include "korivan/sound/wave_devices.h"
#include "korivan/video/video_classes.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel_modules.h"
#include "platform/api/kernel_strings.h"
#include "platform/api/kernel_tasks.h"
#include "platform/api/user.h"
#include "platform/api/viewer_api.h"

namespace {

constexpr int CAPTION_ROOM = 32;
constexpr int REFUSAL_FORMAT_ROOM = 64;
constexpr int REFUSAL_ROOM = 128;

void BuildPaletteIfDisplayHasOne(HWND mainWindow) {
    LibraryState& library = Library();
    HDC dc = GetDC(mainWindow);
    if (library.libraryPalette == 0 && (GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) != 0)
        library.libraryPalette = CreateLibraryPalette();
    ReleaseDC(mainWindow, dc);
}

// "1 instance of Vellum & Quill StarVALE Demo is already running.", then the refused task quits.
void RefuseInstance() {
    char caption[CAPTION_ROOM] = "";
    char format[REFUSAL_FORMAT_ROOM] = "";
    char text[REFUSAL_ROOM];
    LoadLibraryString(STR_CAPTION, caption, sizeof caption);
    LoadLibraryString(STR_ALREADY_RUNNING, format, sizeof format);
    // The format is ours (string 2) and the caption at most 31 characters: the text fits.
    wsprintf(text, format, static_cast<int>(Library().attachedCount), caption);
    MessageBox(GetDesktopWindow(), text, caption, MB_SYSTEMMODAL | MB_ICONHAND);
    PostAppMessage(GetCurrentTask(), WM_QUIT, 0, 0);
}

LONG Initialise(HINSTANCE viewerInstance) {
    HWND mainWindow = ViewerMainWindow(viewerInstance);
    // No Viewer answers for the instance: there is nothing to attach.
    if (mainWindow == 0) return 0;
    BuildPaletteIfDisplayHasOne(mainWindow);
    if (AttachInstance(viewerInstance, mainWindow) == 1) return 1;
    RefuseInstance();
    return 0;
}

}  // namespace

WORD LibraryStart(HINSTANCE, WORD, WORD heapSize, LPCSTR) {
    ClearLibraryState();
    if (heapSize != 0) UnlockSegment(static_cast<UINT>(-1));
    LibraryState& library = Library();
    library.moduleHandle = GetModuleHandle(korivan::LIBRARY_MODULE_NAME);
    RegisterButtonClass(library.moduleHandle);
    RegisterVideoClasses(library.moduleHandle);
    return 1;
}

INT WEP(INT) { return 1; }

LONG LDLLHANDLER(UINT message, LONG lParam1, LONG) {
    switch (message) {
        case DW_WHATMSG: return DC_INITTERM;
        case DW_INIT: return Initialise(static_cast<HINSTANCE>(LOWORD(static_cast<DWORD>(lParam1))));
        case DW_TERM: return 1;
        default: return 0;
    }
}

WORD AttachInstance(HINSTANCE viewerInstance, HWND mainWindow) {
    if (FindInstanceSlot(viewerInstance) == 0) return 1;
    InstanceRecord& slot = InstanceSlot();
    if (slot.viewerInstance != 0 || viewerInstance == 0) return 0;
    LibraryState& library = Library();
    ++library.attachedCount;
    slot.viewerInstance = viewerInstance;
    slot.mainCaptionShown = 0;
    slot.waitCursorSet = 0;
    slot.picturePalette = 0;
    slot.picturePaletteReported = 0;
    slot.fullScreenShowActive = 0;
    slot.fullScreenShowMode = 0;
    slot.showPaused = 0;
    slot.mciDeviceId = 0;
    for (PanelTableEntry& entry : slot.panelTable) entry = PanelTableEntry{0, 0};
    slot.videoPanelWindow = 0;
    slot.mciConfigFlags = CFG_AT_ATTACH;
    if (HasWaveDevice() == 0) slot.mciConfigFlags &= static_cast<WORD>(~CFG_SOUND);
    MainWindowCommand(mainWindow, MAIN_SUBCLASS);
    MainWindowCommand(mainWindow, MAIN_ALLOW_MOVES);
    return 1;
}

WORD DetachInstance(HINSTANCE viewerInstance) {
    InstanceRecord* instance = AttachedInstance(viewerInstance);
    // Counted only for an instance that was attached, so that a stray detach cannot take the
    // count (and with it the palette's lifetime) below the instances that remain.
    if (instance == nullptr) return 0;
    LibraryState& library = Library();
    --library.attachedCount;
    DeleteInstanceFlags(*instance);
    HWND mainWindow = ViewerMainWindow(viewerInstance);
    RemoveAllPanels(viewerInstance);
    if (mainWindow != 0) MainWindowCommand(mainWindow, MAIN_RESTORE);
    instance->viewerInstance = 0;
    instance->mainOldProc = nullptr;
    instance->mainMoveAllowed = 1;
    DropPicturePalette(*instance);
    ReleaseLibraryPalette();
    return 1;
}
