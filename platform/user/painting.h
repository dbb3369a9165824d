// painting.h: invalid areas, WM_PAINT and WM_NCPAINT, and the window DCs opened through GDI.
// Owns: the list of open window DCs (their areas follow the window when it moves, is covered or
// uncovered while the DC is held).
// Invariants: a window's invalid area is kept as one bounding rectangle in client coordinates;
// only windows shown on screen are invalid; after a geometry change exactly the newly visible
// parts are invalidated (all of a window whose content moved), so a window that nothing uncovered
// gets no WM_PAINT. Invalidating a window without WS_CLIPCHILDREN invalidates the children under
// the area too, since its painting covers them. Elsewhere: visible parts (visible_region.h).
#pragma once

#include <vector>

#include "platform/api/user_paint.h"
#include "platform/user/visible_region.h"
#include "platform/user/window.h"

namespace platform::user {

struct OpenDC {
    HDC hdc = 0;
    HWND hwnd = 0;
    bool wholeWindow = false;  // GetWindowDC: the frame is included
    bool forPaint = false;     // BeginPaint: drawing is limited to paintBox
    Box paintBox{};            // client coordinates
};

struct PaintState {
    std::vector<OpenDC> open;
};

void InvalidateClient(HWND hwnd, const RECT* clientRect, bool erase);
// Every window, frames included: InvalidateRect(0, ...).
void InvalidateEverything(bool erase);
// The first shown window (filter 0: any; else filter or its descendants) with an invalid area,
// parents before children; 0 when none.
HWND NextWindowToPaint(HWND filter);
// Sends WM_PAINT for one invalid window; a window whose procedure neither began painting nor
// validated is validated afterwards, as Windows does, so WM_PAINT cannot repeat forever.
LRESULT DispatchPaint(HWND hwnd);
void UpdateNow(HWND hwnd);

HDC BeginPaintFor(HWND hwnd, PAINTSTRUCT* paint);
void EndPaintFor(HWND hwnd, const PAINTSTRUCT* paint);
HDC OpenDCFor(HWND hwnd, bool wholeWindow);
bool ReleaseDCFor(HWND hwnd, HDC hdc);
// After windows moved or changed z-order or visibility, while DCs are held.
void RefreshOpenDCs();
// A destroyed window's DCs are closed with it.
void CloseDCsOf(HWND hwnd);
void CloseAllDCs();

// What every shown window could draw on, before a geometry change; Repaint compares.
struct VisibleSnapshot {
    struct Entry {
        HWND hwnd;
        Region client;
        Region frame;
    };
    std::vector<Entry> entries;
};
VisibleSnapshot TakeSnapshot();
// Invalidates (with erase) what became visible since `before`; every visible part of the
// windows in `contentMoved`. Frames that became visible are redrawn at once (WM_NCPAINT).
void Repaint(const VisibleSnapshot& before, const std::vector<HWND>& contentMoved);
// Redraws the frames marked dirty.
void SendPendingNcPaint();

}  // namespace platform::user
