// cursor_resource.h: reading a module's cursor resources (layouts in cursor_format.h): choosing
// the image of a cursor directory and decoding that image into a cursor.
// Both refuse damaged bytes with a short reason instead of guessing.
// Elsewhere: the cursor table that calls them (cursors.h).
#pragma once

#include "platform/api/win_types.h"
#include "platform/user/cursors.h"

namespace platform::user {

// The cursor id of the directory's first 32 x 32 two-colour entry; nullptr when there is one,
// else the reason there is none.
[[nodiscard]] const char* PickCursorImage(const BYTE* bytes, DWORD size, WORD& cursorId);

// The cursor of an RT_CURSOR image; nullptr on success, else the reason it was refused.
[[nodiscard]] const char* DecodeCursorImage(const BYTE* bytes, DWORD size, CursorImage& out);

}  // namespace platform::user
