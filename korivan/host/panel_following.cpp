// panel_following.cpp: moving owned panels with their Viewer window, and repainting all panels.
#include "korivan/host/panel_following.h"

#include "korivan/host/library_state.h"
#include "korivan/panels/panel_record.h"
#include "korivan/panels/panel_table.h"
#include "korivan/video/video_panel_owner.h"
#include "platform/api/user.h"

namespace {

void MovePanel(HWND panel, INT dx, INT dy) {
    RECT rect{};
    GetWindowRect(panel, &rect);
    InvalidateRect(panel, nullptr, TRUE);
    SetWindowPos(panel, 0, rect.left + dx, rect.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// Moves every panel whose record names `owner` (0: Viewer's main window), then the video panel.
void MovePanelsOwnedBy(HWND owner, HINSTANCE viewerInstance, INT dx, INT dy, bool updateDesktop) {
    if (dx == 0 && dy == 0) return;
    for (INT panel = 0; panel < PANEL_COUNT; ++panel) {
        HWND window = PanelWindow(viewerInstance, panel);
        if (window == 0) continue;
        PanelRecord* record = LockPanelRecord(window);
        if (record == nullptr) continue;
        if (record->ownerWindow == owner) {
            MovePanel(window, dx, dy);
            if (updateDesktop) UpdateWindow(GetDesktopWindow());
        }
        UnlockPanelRecord(window);
    }
    const InstanceRecord* instance = AttachedInstance(viewerInstance);
    HWND videoOwner = 0;
    if (instance != nullptr && instance->videoPanelWindow != 0 &&
        VideoPanelOwner(instance->videoPanelWindow, videoOwner) && videoOwner == owner) {
        MovePanel(instance->videoPanelWindow, dx, dy);
        if (updateDesktop) UpdateWindow(GetDesktopWindow());
    }
}

}  // namespace

POINT DistanceMoved(LPARAM windowPos) {
    const auto* pos = reinterpret_cast<const WINDOWPOS*>(windowPos);
    if (pos == nullptr || (pos->flags & SWP_NOMOVE) != 0) return POINT{0, 0};
    const RECT& saved = Library().savedWindowRect;
    return POINT{static_cast<INT>(pos->x - saved.left), static_cast<INT>(pos->y - saved.top)};
}

void MovePanelsWithMain(HINSTANCE viewerInstance, INT dx, INT dy) {
    MovePanelsOwnedBy(0, viewerInstance, dx, dy, true);
}

void MovePanelsWithSecondary(HWND secondary, HINSTANCE viewerInstance, INT dx, INT dy) {
    if (secondary == 0) return;
    MovePanelsOwnedBy(secondary, viewerInstance, dx, dy, false);
}

void InvalidateAllPanels(HINSTANCE viewerInstance) {
    for (INT panel = 0; panel < PANEL_COUNT; ++panel) {
        if (HWND window = PanelWindow(viewerInstance, panel); window != 0) InvalidateRect(window, nullptr, TRUE);
    }
    const InstanceRecord* instance = AttachedInstance(viewerInstance);
    if (instance != nullptr && instance->videoPanelWindow != 0) InvalidateRect(instance->videoPanelWindow, nullptr, TRUE);
}
