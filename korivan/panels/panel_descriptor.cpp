// panel_descriptor.cpp: reading descriptors through a byte cursor (16-byte header, then 18-byte
// button records) and the panel's references on the bitmap and cursor caches.
#include "korivan/panels/panel_descriptor.h"

#include "korivan/host/library_state.h"
#include "korivan/panels/bitmap_cache.h"
#include "korivan/panels/cursor_cache.h"
#include "platform/api/gdi_dc.h"
#include "platform/api/kernel_resources.h"
#include "platform/base/byte_cursor.h"

namespace {

void ReadButtons(platform::base::ByteCursor& cursor, WORD count, PanelRecord& record) {
    // The record holds 30 buttons; a descriptor listing more gives the first 30.
    if (count > MAX_BUTTONS) count = MAX_BUTTONS;
    WORD read = 0;
    while (read < count && TakeDescriptorButton(cursor, record.buttons[read])) ++read;
    record.buttonCount = read;
}

}  // namespace

COLORREF DescriptorColour(WORD red, WORD green, WORD blue) {
    return PALETTERGB(LOBYTE(red), LOBYTE(green), LOBYTE(blue));
}

COLORREF TakeDescriptorColour(platform::base::ByteCursor& cursor) {
    WORD red = platform::base::TakeU16(cursor);
    WORD green = platform::base::TakeU16(cursor);
    WORD blue = platform::base::TakeU16(cursor);
    return DescriptorColour(red, green, blue);
}

bool TakeDescriptorButton(platform::base::ByteCursor& cursor, ButtonRecord& button) {
    ButtonRecord read = button;
    read.downFaceId = platform::base::TakeI16(cursor);
    read.upFaceId = platform::base::TakeI16(cursor);
    read.captionSizeStep = platform::base::TakeI16(cursor);
    read.upCaptionColour = TakeDescriptorColour(cursor);
    read.downCaptionColour = TakeDescriptorColour(cursor);
    if (cursor.shortRead) return false;
    read.captionReserved = 0;
    read.captionAlignFlags = 0;
    read.captionAlign = -1;
    button = read;
    return true;
}

void LoadPanelDescriptor(PanelRecord& record) {
    HMODULE module = Library().moduleHandle;
    HRSRC found = FindResource(module, MAKEINTRESOURCE(static_cast<WORD>(record.templateId - DESCRIPTOR_OFFSET)),
                               RT_RCDATA);
    HGLOBAL loaded = found != 0 ? LoadResource(module, found) : 0;
    const auto* bytes = loaded != 0 ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    if (bytes == nullptr) {
        if (loaded != 0) FreeResource(loaded);
        return;
    }
    platform::base::ByteCursor cursor = platform::base::MakeCursor(bytes, SizeofResource(module, found));
    INT width = platform::base::TakeI16(cursor);
    INT height = platform::base::TakeI16(cursor);
    INT background = platform::base::TakeI16(cursor);
    COLORREF colour = TakeDescriptorColour(cursor);
    INT tile = platform::base::TakeI16(cursor);
    WORD count = platform::base::TakeU16(cursor);
    if (!cursor.shortRead) {
        record.designWidth = width;
        record.designHeight = height;
        record.backgroundId = background;
        record.backgroundColour = colour;
        record.tileId = tile;
        ReadButtons(cursor, count, record);
        for (HotSpotRecord& hotSpot : record.hotSpots) hotSpot.cursorIndex = -1;
    }
    UnlockResource(loaded);
    FreeResource(loaded);
}

void LoadPanelBitmaps(HWND panel, const PanelRecord& record) {
    if (record.backgroundId >= 0) AcquireBitmap(panel, record.backgroundId);
    if (record.tileId >= 0) AcquireBitmap(panel, record.tileId);
    for (WORD i = 0; i < record.buttonCount && i < MAX_BUTTONS; ++i) {
        AcquireBitmap(panel, record.buttons[i].downFaceId);
        AcquireBitmap(panel, record.buttons[i].upFaceId);
    }
}

void LoadPanelResources(HWND panel, PanelRecord& record) {
    LoadPanelDescriptor(record);
    LoadPanelBitmaps(panel, record);
}

void ReleasePanelResources(const PanelRecord& record) {
    ReleaseBitmap(record.backgroundId);
    ReleaseBitmap(record.tileId);
    for (WORD i = 0; i < record.buttonCount && i < MAX_BUTTONS; ++i) {
        ReleaseBitmap(record.buttons[i].downFaceId);
        ReleaseBitmap(record.buttons[i].upFaceId);
    }
    for (WORD i = 0; i < record.hotSpotCount && i < MAX_HOT_SPOTS; ++i) {
        INT index = record.hotSpots[i].cursorIndex;
        if (index >= 0 && index <= 2) ReleaseCursor(CURSOR_FIRST_ID + index);
    }
}
