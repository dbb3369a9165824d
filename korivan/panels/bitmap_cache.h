// bitmap_cache.h: the library-wide, reference-counted cache that turns "DATA" pictures 301..335
// into device bitmaps realised through the library palette, shared by every panel.
// Invariant: an entry with handle 0 has count 0 and caches nothing; a face used by several
// buttons or panels is converted once and deleted when its last user releases it.
#pragma once

#include "platform/api/win_types.h"

// (0, 0, width, height) when the picture was loaded now; (0, 0, 0, 0) when it was already cached
// (one more reference) or cannot be loaded (nothing cached). The window's context converts it.
RECT AcquireBitmap(HWND window, INT id);
// The cached device bitmap, or 0.
HBITMAP CachedBitmap(INT id);
// 1 when a reference was dropped (the bitmap is deleted with the last), 0 for a negative id, an
// id outside 301..335 or an empty entry.
WORD ReleaseBitmap(INT id);
