// picture_palette.cpp: replacing and dropping the instance's picture palette.
#include "korivan/host/picture_palette.h"

#include "korivan/host/library_state.h"
#include "platform/api/gdi.h"

bool DropPicturePalette(InstanceRecord& instance) {
    HPALETTE palette = instance.picturePalette;
    if (palette == 0) return false;
    if (palette != NO_PALETTE_TO_REALISE && instance.picturePaletteReported == 0) DeleteObject(palette);
    instance.picturePalette = 0;
    instance.picturePaletteReported = 0;
    return true;
}

void TakePicturePalette(InstanceRecord& instance, HPALETTE palette, bool reported) {
    DropPicturePalette(instance);
    instance.picturePalette = palette;
    instance.picturePaletteReported = reported ? 1 : 0;
}
