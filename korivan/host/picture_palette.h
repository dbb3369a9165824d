// picture_palette.h: the instance's picture palette (picturePalette) and who owns it: one the
// library built for a full-screen picture is the library's to delete; one a video device reported
// (picturePaletteReported) belongs to the device and is never deleted here.
#pragma once

#include "platform/api/win_types.h"

struct InstanceRecord;

// Clears picturePalette (NO_PALETTE_TO_REALISE too), so that the instance's windows realise the
// library palette again, deleting the palette when the library built it. False when it held none.
bool DropPicturePalette(InstanceRecord& instance);
// Puts `palette` in picturePalette in place of what it held (dropped as above); `reported`: a
// video device's.
void TakePicturePalette(InstanceRecord& instance, HPALETTE palette, bool reported);
