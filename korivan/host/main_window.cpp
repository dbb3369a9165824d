// main_window.cpp: the main-window commands and SuperViewerProc, the subclass procedure of
// Viewer's main window. Every message it does not swallow goes on to the procedure it replaced.
#include "korivan/host/main_window.h"

#include "korivan/host/library_palette.h"
#include "korivan/host/library_start.h"
#include "korivan/host/library_state.h"
#include "korivan/host/panel_following.h"
#include "korivan/host/system_commands.h"
#include "korivan/panels/bitmap_cache.h"
#include "korivan/panels/panel_image.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel_modules.h"
#include "platform/api/user.h"

namespace {

constexpr UINT MAXIMIZE_ITEM_POSITION = 4;
constexpr DWORD OPENING_WAIT_SECONDS = 4;
constexpr UINT WAIT_STEP_MS = 250;

// Waits, handling no messages, until the clock's whole seconds have moved on by `seconds`. The
// thread sleeps on a timer of its own between looks at the clock, so the wait takes no processor
// time and a virtual clock runs on to each step. Timer messages taken meanwhile are dropped (a
// timer comes again at its next period); a quit request is put back for the loop.
void WaitWholeSeconds(DWORD seconds) {
    DWORD start = GetTickCount() / 1000;
    UINT timer = SetTimer(0, 0, WAIT_STEP_MS, nullptr);
    if (timer == 0) return;
    MSG message{};
    while (GetTickCount() / 1000 - start < seconds) {
        if (!GetMessage(&message, 0, WM_TIMER, WM_TIMER)) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
    }
    KillTimer(0, timer);
}

void FillBlack(HDC dc, const RECT& client) {
    PatBlt(dc, 0, 0, client.right - client.left, client.bottom - client.top, BLACKNESS);
}

void SubclassMainWindow(HWND window, InstanceRecord& instance) {
    DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    if (instance.mainCaptionShown != 0) style |= WS_CAPTION;
    style &= ~(WS_THICKFRAME | WS_MAXIMIZEBOX);
    SetWindowLong(window, GWL_STYLE, static_cast<LONG_PTR>(style));
    CentreMainWindow(window);
    instance.mainOldProc = reinterpret_cast<WNDPROC>(GetWindowLong(window, GWL_WNDPROC));
    FARPROC subclass = GetProcAddress(Library().moduleHandle, "SuperViewerProc");
    if (subclass != nullptr) SetWindowLong(window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(subclass));
    ShowOpeningPicture(window);
}

LRESULT MainSystemCommand(HWND window, const InstanceRecord& instance, WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = true;
    if ((wParam & 0xFFF0) == SC_MINIMIZE && instance.mainMoveAllowed == 0)
        return DefWindowProc(window, WM_SYSCOMMAND, SC_RESTORE, lParam);
    if (IsSystemCommandRefused(instance.viewerInstance, wParam, window)) return 0;
    handled = false;
    return 0;
}

}  // namespace

bool IsOwnPanelActivating(HWND window, LPARAM lParam) {
    for (HWND w = static_cast<HWND>(LOWORD(static_cast<DWORD>(lParam))); w != 0; w = GetParent(w)) {
        if (w == window) return true;
    }
    return false;
}

void ShowOpeningPicture(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    FillBlack(dc, client);
    RECT picture = AcquireBitmap(window, OPENING_PICTURE);
    INT w = picture.right;
    INT h = picture.bottom;
    INT x = static_cast<INT>((client.right - client.left - w) >> 1);
    INT y = static_cast<INT>((client.bottom - client.top - h) >> 1);
    RECT destination{x, y, static_cast<INT>(x + w), static_cast<INT>(y + h)};
    WORD drawn = DrawPanelImage(window, dc, destination, POINT{0, 0}, OPENING_PICTURE, nullptr, 0, 0, 0, -1, 0, 0);
    WaitWholeSeconds(OPENING_WAIT_SECONDS);
    if (drawn == 0) FillBlack(dc, client);
    ReleaseBitmap(OPENING_PICTURE);
    ReleaseDC(window, dc);
}

WORD MainWindowCommand(HWND window, WORD command) {
    InstanceRecord* instance = AttachedInstance(WindowInstance(window));
    if (instance == nullptr) return 0;
    switch (command) {
        case MAIN_SUBCLASS: SubclassMainWindow(window, *instance); break;
        case MAIN_RESTORE:
            if (instance->mainOldProc != nullptr)
                SetWindowLong(window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(instance->mainOldProc));
            break;
        case MAIN_ALLOW_MOVES: instance->mainMoveAllowed = 1; break;
        default: break;
    }
    return 1;
}

void CentreMainWindow(HWND window) {
    DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    int width = 638 + 2 * GetSystemMetrics(SM_CXBORDER);
    int height = (style & WS_DLGFRAME) != 0 ? 459 + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYBORDER)
                                            : 478 + 2 * GetSystemMetrics(SM_CYBORDER);
    RECT desktop{};
    GetWindowRect(GetDesktopWindow(), &desktop);
    int x = desktop.left + ((desktop.right - desktop.left - width) >> 1);
    int y = desktop.top + ((desktop.bottom - desktop.top - height) >> 1);
    SetWindowPos(window, 0, x, y, width, height, SWP_NOZORDER);
}

LRESULT RealiseInViewerWindow(HWND window, HINSTANCE viewerInstance) {
    UINT changed = RealiseCurrentPalette(window, viewerInstance);
    if (changed != 0) {
        InvalidateRect(window, nullptr, FALSE);
        InvalidateAllPanels(viewerInstance);
    }
    return changed;
}

LRESULT SuperViewerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    InstanceRecord* instance = AttachedInstance(WindowInstance(window));
    // Not attached: nothing to pass on to, as the subclass is undone at detach; a late message
    // gets the default handling.
    if (instance == nullptr || instance->mainOldProc == nullptr)
        return DefWindowProc(window, message, wParam, lParam);
    WNDPROC oldProc = instance->mainOldProc;
    LibraryState& library = Library();
    switch (message) {
        case WM_DESTROY:
            DetachInstance(instance->viewerInstance);
            return CallWindowProc(oldProc, window, message, wParam, lParam);
        case WM_MOVE:
        case WM_SIZE: SetActiveWindow(window); break;
        case WM_WINDOWPOSCHANGING: {
            auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
            if (pos == nullptr) break;
            if (instance->mainMoveAllowed == 0) pos->flags |= SWP_NOMOVE;
            if ((pos->flags & SWP_NOMOVE) == 0) GetWindowRect(window, &library.savedWindowRect);
            break;
        }
        case WM_WINDOWPOSCHANGED: {
            const POINT moved = DistanceMoved(lParam);
            MovePanelsWithMain(instance->viewerInstance, moved.x, moved.y);
            break;
        }
        case WM_NCACTIVATE:
            if (wParam == 0 && IsOwnPanelActivating(window, lParam)) return 1;
            break;
        case WM_SYSCOMMAND: {
            bool handled = false;
            LRESULT answer = MainSystemCommand(window, *instance, wParam, lParam, handled);
            if (handled) return answer;
            break;
        }
        case WM_INITMENUPOPUP:
            if (HIWORD(static_cast<DWORD>(lParam)) != 0)
                EnableMenuItem(static_cast<HMENU>(wParam), MAXIMIZE_ITEM_POSITION, MF_BYPOSITION | MF_GRAYED);
            break;
        case WM_QUERYNEWPALETTE: return RealiseInViewerWindow(window, instance->viewerInstance);
        case WM_PALETTECHANGED:
            if (static_cast<HWND>(wParam) == window) return 1;
            return RealiseInViewerWindow(window, instance->viewerInstance);
        case VIEWER_PRIVATE_MESSAGE: return 0;
        default: break;
    }
    return CallWindowProc(oldProc, window, message, wParam, lParam);
}
