// library_palette.cpp: reading the palette resource and the select-realise-restore pattern.
// The resource is read through a byte cursor: only the version and count words (offsets 20 and
// 22) and the entries from offset 24 count; a short resource gives fewer entries, never a read
// past its end.
#include "korivan/host/library_palette.h"

#include "korivan/host/library_state.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel_memory.h"
#include "platform/api/kernel_resources.h"
#include "platform/api/user_paint.h"
#include "platform/base/byte_cursor.h"

namespace {

constexpr int MAX_PALETTE_ENTRIES = 256;
constexpr std::uint32_t VERSION_OFFSET = 20;
constexpr std::uint32_t ENTRY_SIZE = 4;

// Fills the locked logical palette from the resource bytes; false when they are too short to
// hold the version and the count.
bool ReadPaletteResource(const BYTE* bytes, DWORD size, LOGPALETTE* palette) {
    platform::base::ByteCursor cursor = platform::base::MakeCursor(bytes, size);
    platform::base::Skip(cursor, VERSION_OFFSET);
    palette->palVersion = platform::base::TakeU16(cursor);
    WORD count = platform::base::TakeU16(cursor);
    if (cursor.shortRead) return false;
    if (count > MAX_PALETTE_ENTRIES) count = MAX_PALETTE_ENTRIES;
    if (cursor.left / ENTRY_SIZE < count) count = static_cast<WORD>(cursor.left / ENTRY_SIZE);
    palette->palNumEntries = count;
    platform::base::TakeBytes(cursor, palette->palPalEntry, count * ENTRY_SIZE);
    return true;
}

}  // namespace

HPALETTE CreateLibraryPalette() {
    LibraryState& library = Library();
    const DWORD blockSize = 2 * sizeof(WORD) + MAX_PALETTE_ENTRIES * sizeof(PALETTEENTRY);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, blockSize);
    auto* logical = static_cast<LOGPALETTE*>(GlobalLock(block));
    if (logical == nullptr) {
        if (block != 0) GlobalFree(block);
        return 0;
    }
    HRSRC found = FindResource(library.moduleHandle, MAKEINTRESOURCE(LIBRARY_PALETTE_RESOURCE), "DATA");
    HGLOBAL loaded = found != 0 ? LoadResource(library.moduleHandle, found) : 0;
    const auto* bytes = loaded != 0 ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    bool read = bytes != nullptr && ReadPaletteResource(bytes, SizeofResource(library.moduleHandle, found), logical);
    if (bytes != nullptr) UnlockResource(loaded);
    if (loaded != 0) FreeResource(loaded);
    HPALETTE palette = read ? CreatePalette(logical) : 0;
    library.paletteInUse = palette != 0 ? 1 : 0;
    GlobalUnlock(block);
    GlobalFree(block);
    return palette;
}

HPALETTE CurrentPalette(HINSTANCE viewerInstance) {
    const InstanceRecord* instance = AttachedInstance(viewerInstance);
    if (instance != nullptr && instance->picturePalette != 0) return instance->picturePalette;
    return Library().libraryPalette;
}

void ReleaseLibraryPalette() {
    LibraryState& library = Library();
    if (library.attachedCount != 0 || library.libraryPalette == 0) return;
    DeleteObject(library.libraryPalette);
    library.libraryPalette = 0;
    library.paletteInUse = 0;
}

SelectedPalette SelectPaletteForDrawing(HDC dc, HPALETTE palette, UINT* changed) {
    if (changed != nullptr) *changed = 0;
    if (Library().paletteInUse == 0 || palette == 0 || palette == NO_PALETTE_TO_REALISE) return {dc, 0};
    HPALETTE previous = SelectPalette(dc, palette, FALSE);
    UINT n = RealizePalette(dc);
    if (changed != nullptr) *changed = n;
    return {dc, previous};
}

void RestorePalette(const SelectedPalette& selected) {
    if (selected.previous != 0) SelectPalette(selected.dc, selected.previous, FALSE);
}

UINT RealiseCurrentPalette(HWND window, HINSTANCE viewerInstance) {
    if (Library().paletteInUse == 0) return 0;
    HPALETTE palette = CurrentPalette(viewerInstance);
    if (palette == 0 || palette == NO_PALETTE_TO_REALISE) return 0;
    HDC dc = GetDC(window);
    UINT changed = 0;
    RestorePalette(SelectPaletteForDrawing(dc, palette, &changed));
    ReleaseDC(window, dc);
    return changed;
}
