// data_bitmap.cpp: SetDIBitsToDevice from the checked picture resource, in the panel's palette.
#include "korivan/shows/data_bitmap.h"

#include "korivan/host/library_palette.h"
#include "korivan/panels/data_picture.h"
#include "korivan/panels/panel_record.h"
#include "platform/api/gdi.h"

WORD DrawDataBitmap(HWND window, HDC dc, INT pictureId, POINT destination, POINT source) {
    PanelRecord* record = LockPanelRecord(window);
    if (record == nullptr) return 0;
    HINSTANCE viewerInstance = record->viewerInstance;
    DataPicture picture = pictureId >= 0 ? OpenDataPicture(static_cast<WORD>(pictureId)) : DataPicture{};
    if (picture.loaded == 0) {
        UnlockPanelRecord(window);
        return 0;
    }
    SelectedPalette selected = SelectCurrentPalette(dc, viewerInstance);
    SetDIBitsToDevice(dc, destination.x, destination.y, picture.width, picture.height, source.x, source.y, 0,
                      static_cast<UINT>(picture.height), picture.bits, PictureInfo(picture), DIB_RGB_COLORS);
    CloseDataPicture(picture);
    RestorePalette(selected);
    UnlockPanelRecord(window);
    return 1;
}
