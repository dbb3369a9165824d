// library_palette.h: the title's logical palette, built once from the library's "DATA" 300 (a
// RIFF palette file), and which palette an instance realises: its picture palette when set,
// else the library palette. Every drawing selects and realises through SelectCurrentPalette.
// Invariant: nothing is selected or realised while paletteInUse is 0, nor for the values 0 and
// NO_PALETTE_TO_REALISE (a video that reports no palette).
#pragma once

#include "platform/api/win_types.h"

constexpr WORD LIBRARY_PALETTE_RESOURCE = 300;

struct InstanceRecord;

// The palette, or 0 when the resource is missing or CreatePalette fails; sets paletteInUse.
HPALETTE CreateLibraryPalette();
// The instance's picturePalette when it is attached and that field is set (it may be 0xFFFF),
// otherwise libraryPalette.
HPALETTE CurrentPalette(HINSTANCE viewerInstance);
// Deletes libraryPalette once no instance is attached.
void ReleaseLibraryPalette();

// A palette selected into a context for one drawing, to be put back afterwards.
struct SelectedPalette {
    HDC dc;
    HPALETTE previous;  // 0: nothing was selected
};
// When the library palette is in use and `palette` is a real one: selects it as a foreground
// palette and realises it, answering how many entries changed in `changed` (when given).
SelectedPalette SelectPaletteForDrawing(HDC dc, HPALETTE palette, UINT* changed = nullptr);
inline SelectedPalette SelectCurrentPalette(HDC dc, HINSTANCE viewerInstance) {
    return SelectPaletteForDrawing(dc, CurrentPalette(viewerInstance));
}
void RestorePalette(const SelectedPalette& selected);
// Realises the instance's current palette in the window, as WM_QUERYNEWPALETTE and
// WM_PALETTECHANGED ask: how many entries changed; 0, without touching the window, when there is
// nothing to realise.
UINT RealiseCurrentPalette(HWND window, HINSTANCE viewerInstance);
