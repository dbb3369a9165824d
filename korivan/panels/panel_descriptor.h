// panel_descriptor.h: a panel's descriptor (RCDATA templateId - 600): its design size,
// background, colour, tile and button faces, read into its record; and the cache references a
// panel takes on its pictures and gives back when it goes.
// Invariant: what LoadPanelBitmaps acquires, ReleasePanelResources releases, one for one.
#pragma once

#include "korivan/panels/panel_record.h"
#include "platform/base/byte_cursor.h"
#include "platform/api/win_types.h"

constexpr WORD DESCRIPTOR_OFFSET = 600;  // descriptor id = template id - 600

// LoadPanelDescriptor, then LoadPanelBitmaps.
void LoadPanelResources(HWND panel, PanelRecord& record);
// A missing or short descriptor leaves the record as it was (a short one gives fewer buttons).
void LoadPanelDescriptor(PanelRecord& record);
// The background if >= 0, the tile if >= 0, then the down and up faces of each button.
void LoadPanelBitmaps(HWND panel, const PanelRecord& record);
// The background, the tile, both faces of every button and the cursor of every hot spot with
// cursor index 0..2.
void ReleasePanelResources(const PanelRecord& record);

// A palette-relative colour from three words, each giving the low byte of its component.
COLORREF DescriptorColour(WORD red, WORD green, WORD blue);
// The next three words of a descriptor as such a colour.
COLORREF TakeDescriptorColour(platform::base::ByteCursor& cursor);
// The next 9-word button entry of a descriptor (faces, size step, colours) into the button's
// record, captions centred; false, leaving it as it was, when the descriptor ends first.
bool TakeDescriptorButton(platform::base::ByteCursor& cursor, ButtonRecord& button);
