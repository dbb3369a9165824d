// secondary_windows.cpp: the table of subclassed secondary windows and SuperSecondaryProc.
// savedWindowRect and the two secondary flags are shared by every subclassed window: a move is
// begun and ended by the same window within one SetWindowPos.
#include "korivan/host/secondary_windows.h"

#include "korivan/host/library_state.h"
#include "korivan/host/main_window.h"
#include "korivan/host/panel_following.h"
#include "korivan/host/system_commands.h"
#include "korivan/host/viewer_link.h"
#include "platform/api/kernel_modules.h"
#include "platform/api/user.h"

namespace {

LRESULT RealiseUnlessIconic(HWND window) {
    if (IsIconic(window)) return 0;
    return RealiseInViewerWindow(window, WindowInstance(window));
}

// The window-position change: the user cannot resize a secondary window, except on the change
// that follows a minimise or a restore.
void OnPositionChanging(HWND window, WINDOWPOS* pos) {
    LibraryState& library = Library();
    if (library.secondaryMinimising == 0 && library.secondaryRestoring == 0 && !IsIconic(window)) {
        pos->flags |= SWP_NOSIZE;
    } else {
        library.secondaryMinimising = 0;
        library.secondaryRestoring = IsIconic(window) ? 1 : 0;
    }
    if ((pos->flags & SWP_NOMOVE) == 0) GetWindowRect(window, &library.savedWindowRect);
}

LRESULT SecondarySystemCommand(HWND window, WPARAM wParam, LPARAM lParam, bool& handled) {
    LibraryState& library = Library();
    HINSTANCE viewerInstance = WindowInstance(window);
    handled = true;
    switch (wParam & 0xFFF0) {
        case SC_MAXIMIZE:
            library.secondaryRestoring = 1;
            return DefWindowProc(window, WM_SYSCOMMAND, SC_RESTORE, lParam);
        case SC_MINIMIZE: library.secondaryMinimising = 1; break;
        case SC_RESTORE: library.secondaryRestoring = 1; break;
        default: break;
    }
    if (IsSystemCommandRefused(viewerInstance, wParam, 0)) return 0;
    handled = false;
    return 0;
}

}  // namespace

INT FindSecondary(HWND window) {
    if (window == 0) return -1;
    const LibraryState& library = Library();
    for (INT i = 0; i < SECONDARY_TABLE_SIZE; ++i) {
        if (library.secondaryTable[i].window == window) return i;
    }
    return -1;
}

void SubclassSecondary(HWND window) {
    LibraryState& library = Library();
    SecondaryEntry* free = nullptr;
    for (SecondaryEntry& entry : library.secondaryTable) {
        if (entry.window == window) {
            ++entry.useCount;
            return;
        }
        if (free == nullptr && entry.window == 0) free = &entry;
    }
    if (free == nullptr || window == 0) return;
    FARPROC subclass = GetProcAddress(library.moduleHandle, "SuperSecondaryProc");
    if (subclass == nullptr) return;
    free->window = window;
    free->useCount = 1;
    SetWindowLong(window, GWL_STYLE, GetWindowLong(window, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_MAXIMIZEBOX));
    free->oldProc = reinterpret_cast<WNDPROC>(GetWindowLong(window, GWL_WNDPROC));
    SetWindowLong(window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(subclass));
    SetWindowPos(window, 0, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
}

WORD ReleaseSecondary(HWND window) {
    INT index = FindSecondary(window);
    if (index < 0) return 0;
    SecondaryEntry& entry = Library().secondaryTable[index];
    --entry.useCount;
    if (entry.useCount > 0) return 1;
    if (IsWindow(window)) SetWindowLong(window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(entry.oldProc));
    entry = SecondaryEntry{};
    return 0;
}

LRESULT SuperSecondaryProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    INT index = FindSecondary(window);
    if (index < 0) return 0;
    LibraryState& library = Library();
    WNDPROC oldProc = library.secondaryTable[index].oldProc;
    switch (message) {
        case WM_DESTROY:
            library.secondaryMinimising = 0;
            library.secondaryRestoring = 0;
            while (ReleaseSecondary(window) != 0) {
            }
            return CallWindowProc(oldProc, window, message, wParam, lParam);
        case WM_WINDOWPOSCHANGING:
            if (auto* pos = reinterpret_cast<WINDOWPOS*>(lParam); pos != nullptr) OnPositionChanging(window, pos);
            break;
        case WM_WINDOWPOSCHANGED: {
            const POINT moved = DistanceMoved(lParam);
            MovePanelsWithSecondary(window, WindowInstance(window), moved.x, moved.y);
            break;
        }
        case WM_NCACTIVATE:
            if (wParam == 0 && IsOwnPanelActivating(window, lParam)) return 1;
            break;
        case WM_SYSCOMMAND: {
            bool handled = false;
            LRESULT answer = SecondarySystemCommand(window, wParam, lParam, handled);
            if (handled) return answer;
            break;
        }
        case WM_QUERYNEWPALETTE: return RealiseUnlessIconic(window);
        case WM_PALETTECHANGED:
            if (static_cast<HWND>(wParam) == window) return 1;
            return RealiseUnlessIconic(window);
        case VIEWER_PRIVATE_MESSAGE: return 0;
        default: break;
    }
    return CallWindowProc(oldProc, window, message, wParam, lParam);
}

CallingWindows TakeCallingWindows(HWND given) {
    CallingWindows calling{};
    calling.viewerInstance = WindowInstance(given);
    calling.main = ViewerMainWindow(calling.viewerInstance);
    calling.top = TopLevelWindow(given, calling.main);
    if (calling.top != calling.main) SubclassSecondary(calling.top);
    return calling;
}
