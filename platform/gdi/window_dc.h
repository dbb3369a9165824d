// window_dc.h: the seam through which USER opens and closes device contexts on windows. USER calls
// it: GetDC and BeginPaint describe the window's drawable area (origin and visible parts, already
// cut by children and windows above) and get an HDC; ReleaseDC and EndPaint close it. GDI owns the
// DC itself and never looks at windows. USER also installs the listener that turns a change of the
// system palette into WM_PALETTECHANGED for every top-level window.
#pragma once

#include <functional>
#include <vector>

#include "platform/api/win_types.h"

namespace platform::gdi {

// What USER tells GDI about a window when it opens a device context for it. The area is a
// snapshot: drawing through the DC is clipped to `visible` as it was when the DC was opened
// (USER opens a fresh DC for each GetDC/BeginPaint, as Windows 3.1 titles do).
struct WindowDrawArea {
    HWND hwnd = 0;
    POINT origin{0, 0};         // screen position of the area's top-left (client area for GetDC/BeginPaint)
    std::vector<RECT> visible;  // the parts that may be drawn on, in screen coordinates (children and windows above already cut out)
};

// For GetDC and BeginPaint; 0 when no DC can be had (no machine's GDI, or every handle in use).
HDC OpenWindowDC(const WindowDrawArea& area);
// For ReleaseDC and EndPaint: puts the DC's original objects back and frees it. FALSE for an
// unknown handle or a memory DC.
bool CloseWindowDC(HDC hdc);
// The window a DC draws on; 0 for memory DCs and unknown handles.
HWND WindowOfDC(HDC hdc);
// Replaces the visible parts of an open window DC (for a window moved or uncovered while its DC is
// held); false for an unknown or memory DC.
bool SetWindowDCArea(HDC hdc, const WindowDrawArea& area);

// USER installs this at boot: GDI calls it after a realisation changed the system palette, and USER
// sends WM_PALETTECHANGED (wParam = the realising window) to every top-level window. Cleared when
// the machine shuts down.
void SetPaletteChangedListener(std::function<void(HWND realizingWindow)> listener);

}  // namespace platform::gdi
