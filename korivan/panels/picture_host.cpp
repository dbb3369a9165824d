// picture_host.cpp: what the picture readers ask of the library: the palette setting, and the
// instance of a panel (through its record under "DialogProp") that keeps the picture's palette.
#include "korivan/host/library_state.h"
#include "korivan/host/picture_palette.h"
#include "korivan/panels/panel_record.h"
#include "korivan/pictures/picture_panel.h"

WORD PicturePaletteInUse() { return Library().paletteInUse; }

BOOL GivePicturePalette(HWND panel, HPALETTE palette) {
    PanelRecord* record = LockPanelRecord(panel);
    if (record == nullptr) return FALSE;
    HINSTANCE viewerInstance = record->viewerInstance;
    UnlockPanelRecord(panel);
    InstanceRecord* instance = AttachedInstance(viewerInstance);
    if (instance == nullptr) return FALSE;
    TakePicturePalette(*instance, palette, false);
    return TRUE;
}
