// cursor_cache.h: the library-wide, reference-counted cache of the hot-spot cursors 400..402.
// Invariant: an entry with handle 0 has count 0.
#pragma once

#include "platform/api/win_types.h"

constexpr INT CURSOR_FIRST_ID = 400;

// One more reference on the cursor, loading it from the library module with the first.
void AcquireCursor(INT id);
// 1 when the cursor's handle is cached.
WORD CursorCached(INT id);
HCURSOR CachedCursor(INT id);
// 1 when a reference was dropped (the cursor is destroyed with the last); 0 for an id outside
// 400..402 or an empty entry.
WORD ReleaseCursor(INT id);
