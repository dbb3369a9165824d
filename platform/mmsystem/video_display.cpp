// video_display.cpp: the driver's two window classes, the frame alarm and drawing into whichever
// window shows the frames. The alarm finds its device again by id, so a device closed meanwhile
// is simply not there.
#include "platform/mmsystem/video_display.h"

#include <algorithm>

#include "platform/api/gdi.h"
#include "platform/api/user.h"
#include "platform/core/system.h"
#include "platform/mmsystem/frame_painter.h"
#include "platform/mmsystem/mci_device_table.h"
#include "platform/mmsystem/mci_playback.h"
#include "platform/mmsystem/mmsystem_state.h"
#include "platform/user/user_state.h"
#include "platform/user/window_class.h"

namespace platform::mmsystem {

namespace {

constexpr char OWN_WINDOW_CLASS[] = "MciVideoWindow";
constexpr char FULL_SCREEN_CLASS[] = "MciFullScreenVideo";
constexpr int FULL_SCREEN_ZOOM = 2;

std::uint32_t FrameAtPosition(const MciDevice& device, std::uint64_t positionMs) {
    std::uint32_t frame = device.video.FrameAt(positionMs);
    return std::min(frame, device.video.frames - 1);
}

void DrawShownFrame(MciDevice& device, HWND window, HDC dc, PaintScope scope) {
    if (device.shownFrame == NO_FRAME_SHOWN || !device.frames || !device.videoOn) return;
    const VideoFrame* frame = device.frames->Frame(device.shownFrame);
    if (frame == nullptr) {
        if (!device.frameErrorLogged) {
            Sys().Log().Error("MCI: frame " + std::to_string(device.shownFrame) + " of " + device.element +
                              " cannot be decoded; the last good frame stays");
            device.frameErrorLogged = true;
        }
        return;
    }
    if (window != device.fullScreenWindow) {
        device.painter.Paint(dc, *frame, device.palette, 0, 0, 1, scope);
        return;
    }
    RECT client{};
    GetClientRect(window, &client);
    int width = static_cast<int>(frame->width);
    int height = static_cast<int>(frame->height);
    bool fits = width * FULL_SCREEN_ZOOM <= client.right && height * FULL_SCREEN_ZOOM <= client.bottom;
    int zoom = fits ? FULL_SCREEN_ZOOM : 1;
    int x = (client.right - width * zoom) / 2;
    int y = (client.bottom - height * zoom) / 2;
    device.painter.Paint(dc, *frame, device.palette, x, y, zoom, scope);
}

void DrawInFrameWindow(MciDevice& device, PaintScope scope) {
    HWND window = FrameWindow(device);
    if (window == 0 || !IsWindow(window)) return;
    HDC dc = GetDC(window);
    DrawShownFrame(device, window, dc, scope);
    ReleaseDC(window, dc);
}

LRESULT DriverWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MciDevice* device = Mm().Mci().FindByWindow(window);
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            HDC dc = BeginPaint(window, &paint);
            if (device != nullptr) DrawShownFrame(*device, window, dc, PaintScope::WholeFrame);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            if (device != nullptr && window == device->fullScreenWindow) {
                StopRunAtTheUsersRequest(*device);
                return 0;
            }
            break;
        default: break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// The driver's classes are the system's, as the drivers of the time were part of it: registered
// once per machine, found by anyone.
void RegisterDriverClass(LPCSTR name) {
    WNDCLASS existing{};
    if (GetClassInfo(0, name, &existing)) return;
    WNDCLASS wc{};
    wc.lpfnWndProc = &DriverWindowProc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = name;
    platform::user::User().Classes().Register(wc, true);
}

void OnFrameDue(MCIDEVICEID id) {
    MciDevice* device = Mm().Mci().Find(id);
    if (device == nullptr) return;
    device->frameAlarm = 0;
    ShowFrameNow(*device, PaintScope::ChangedRows);
}

}  // namespace

void CreateDriverWindow(MciDevice& device) {
    if (device.parent == 0 || !IsWindow(device.parent)) return;
    RegisterDriverClass(OWN_WINDOW_CLASS);
    DWORD style = (device.style | WS_CHILD) & ~WS_VISIBLE;
    device.ownWindow = CreateWindow(OWN_WINDOW_CLASS, "", style, 0, 0, static_cast<int>(device.video.width),
                                    static_cast<int>(device.video.height), device.parent, 0, 0, nullptr);
}

HWND FrameWindow(const MciDevice& device) {
    if (device.fullScreenWindow != 0) return device.fullScreenWindow;
    if (device.displayWindow != 0 && IsWindow(device.displayWindow)) return device.displayWindow;
    return device.ownWindow;
}

void ShowFrameNow(MciDevice& device, PaintScope scope) {
    if (!device.frames || device.video.frames == 0) return;
    std::uint64_t nowMs = Sys().GetClock().NowMs();
    std::uint64_t positionMs = device.span.Position(nowMs);
    std::uint32_t frame = FrameAtPosition(device, positionMs);
    if (frame != device.shownFrame) {
        device.shownFrame = frame;
        DrawInFrameWindow(device, scope);
    }
    HoldFrames(device);
    if (!device.span.IsPlaying() || frame + 1 >= device.video.frames) return;
    std::uint64_t nextMs = device.video.FrameStartMs(frame + 1);
    if (nextMs >= device.span.End()) return;
    MCIDEVICEID id = device.id;
    device.frameAlarm = Sys().Alarms().At(nowMs + (nextMs - positionMs), [id] { OnFrameDue(id); });
}

void HoldFrames(MciDevice& device) {
    if (device.frameAlarm != 0) Sys().Alarms().Cancel(device.frameAlarm);
    device.frameAlarm = 0;
}

void RedrawFrame(MciDevice& device) { DrawInFrameWindow(device, PaintScope::WholeFrame); }

void EnterFullScreen(MciDevice& device) {
    if (device.fullScreenWindow != 0) return;
    RegisterDriverClass(FULL_SCREEN_CLASS);
    device.fullScreenWindow = CreateWindowEx(WS_EX_TOPMOST, FULL_SCREEN_CLASS, "", WS_POPUP, 0, 0,
                                             GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), 0, 0, 0,
                                             nullptr);
    if (device.fullScreenWindow == 0) return;
    ShowWindow(device.fullScreenWindow, SW_SHOWNA);
    // The whole screen is the video's: nobody else realises its palette while it plays there.
    if (device.palette != 0) {
        HDC dc = GetDC(device.fullScreenWindow);
        HPALETTE previous = SelectPalette(dc, device.palette, FALSE);
        RealizePalette(dc);
        SelectPalette(dc, previous, FALSE);
        ReleaseDC(device.fullScreenWindow, dc);
    }
    UpdateWindow(device.fullScreenWindow);
}

void LeaveFullScreen(MciDevice& device) {
    if (device.fullScreenWindow == 0) return;
    HWND window = device.fullScreenWindow;
    device.fullScreenWindow = 0;
    if (IsWindow(window)) DestroyWindow(window);
}

void DestroyDriverWindows(MciDevice& device) {
    LeaveFullScreen(device);
    if (device.ownWindow != 0 && IsWindow(device.ownWindow)) DestroyWindow(device.ownWindow);
    device.ownWindow = 0;
}

}  // namespace platform::mmsystem
