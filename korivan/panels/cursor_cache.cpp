// cursor_cache.cpp: loading cursors and counting their users.
#include "korivan/panels/cursor_cache.h"

#include "korivan/host/library_state.h"
#include "platform/api/user_cursors.h"

namespace {

CursorCacheEntry* Entry(INT id) {
    if (id < CURSOR_CACHE_FIRST_ID || id >= CURSOR_CACHE_FIRST_ID + CURSOR_CACHE_SIZE) return nullptr;
    return &Library().cursorCache[id - CURSOR_CACHE_FIRST_ID];
}

}  // namespace

void AcquireCursor(INT id) {
    CursorCacheEntry* entry = Entry(id);
    if (entry == nullptr) return;
    if (entry->cursor != 0) {
        ++entry->refCount;
        return;
    }
    // A cursor that cannot be loaded is not counted: the entry stays empty.
    entry->cursor = LoadCursor(Library().moduleHandle, MAKEINTRESOURCE(static_cast<WORD>(id)));
    entry->refCount = entry->cursor != 0 ? 1 : 0;
}

WORD CursorCached(INT id) { return CachedCursor(id) != 0 ? 1 : 0; }

HCURSOR CachedCursor(INT id) {
    const CursorCacheEntry* entry = Entry(id);
    return entry != nullptr ? entry->cursor : 0;
}

WORD ReleaseCursor(INT id) {
    CursorCacheEntry* entry = Entry(id);
    if (entry == nullptr || entry->cursor == 0) return 0;
    --entry->refCount;
    if (entry->refCount <= 0) {
        DestroyCursor(entry->cursor);
        *entry = CursorCacheEntry{0, 0};
    }
    return 1;
}
