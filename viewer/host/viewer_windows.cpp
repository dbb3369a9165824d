// viewer_windows.cpp: the classes and their window procedures. The procedures find their
// instance through the host by the window's instance handle; closing the main window closes the
// instance (so that its extensions hear of it once the window is gone); a topic window paints the
// page of the topic its instance says it shows.
#include "viewer/host/viewer_windows.h"

#include "platform/api/user_cursors.h"
#include "platform/api/user_geometry.h"
#include "platform/api/user_messages.h"
#include "platform/api/user_paint.h"
#include "platform/api/user_windows.h"
#include "viewer/host/topic_page.h"
#include "viewer/host/viewer_host.h"

namespace viewer {

namespace {

ViewerInstance* InstanceOf(HWND hwnd) {
    ViewerHost* host = ViewerHost::Current();
    return host != nullptr ? host->FindByInstance(GetWindowWord(hwnd, GWW_HINSTANCE)) : nullptr;
}

// Keeps the frame's topic window (its only child) over its whole client area.
void FitTopic(HWND frame) {
    HWND topic = GetWindow(frame, GW_CHILD);
    if (topic == 0) return;
    RECT client;
    GetClientRect(frame, &client);
    MoveWindow(topic, 0, 0, client.right, client.bottom, TRUE);
}

LRESULT FrameMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE: FitTopic(hwnd); return 0;
        case WM_NCDESTROY:
            if (ViewerInstance* instance = InstanceOf(hwnd)) instance->OnWindowDestroyed(hwnd);
            break;
        default: break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT MainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        if (ViewerInstance* instance = InstanceOf(hwnd)) {
            instance->Close();
            return 0;
        }
    }
    return FrameMessage(hwnd, message, wParam, lParam);
}

LRESULT SecondaryWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return FrameMessage(hwnd, message, wParam, lParam);
}

LRESULT TopicWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND: return 1;  // the page fills its own background as it paints
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            HDC hdc = BeginPaint(hwnd, &paint);
            if (hdc != 0) {
                ViewerInstance* instance = InstanceOf(hwnd);
                PaintTopicPage(hwnd, hdc, instance != nullptr ? instance->TopicShownIn(hwnd) : nullptr);
            }
            EndPaint(hwnd, &paint);
            return 0;
        }
        case WM_DESTROY: ReleaseTopicPage(hwnd); break;
        default: break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

ATOM Register(HINSTANCE instance, const char* name, WNDPROC proc, HBRUSH background) {
    WNDCLASS wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    return RegisterClass(&wc);
}

}  // namespace

bool RegisterViewerClasses(HINSTANCE instance) {
    HBRUSH window = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    if (Register(instance, MAIN_WINDOW_CLASS, &MainWindowProc, window) != 0 &&
        Register(instance, SECONDARY_WINDOW_CLASS, &SecondaryWindowProc, window) != 0 &&
        Register(instance, TOPIC_WINDOW_CLASS, &TopicWindowProc, window) != 0)
        return true;
    UnregisterViewerClasses(instance);
    return false;
}

void UnregisterViewerClasses(HINSTANCE instance) {
    UnregisterClass(TOPIC_WINDOW_CLASS, instance);
    UnregisterClass(SECONDARY_WINDOW_CLASS, instance);
    UnregisterClass(MAIN_WINDOW_CLASS, instance);
}

HWND CreateMainWindow(HINSTANCE instance, const std::string& caption, int x, int y, int width, int height) {
    // Without WS_CLIPCHILDREN: what the library draws on the main window itself (the opening
    // picture) shows over the topic window until the topic paints again.
    return CreateWindow(MAIN_WINDOW_CLASS, caption.c_str(), WS_OVERLAPPEDWINDOW, x, y, width, height, 0, 0, instance,
                        nullptr);
}

// Unowned, as the viewer's secondary windows are: a library climbing GetParent from one of
// them stops at the secondary window itself, not at the main window.
HWND CreateSecondaryWindow(HINSTANCE instance, const std::string& caption, int x, int y, int width, int height) {
    return CreateWindow(SECONDARY_WINDOW_CLASS, caption.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, x, y,
                        width, height, 0, 0, instance, nullptr);
}

HWND CreateTopicWindow(HINSTANCE instance, HWND frame) {
    RECT client;
    GetClientRect(frame, &client);
    return CreateWindow(TOPIC_WINDOW_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0, client.right, client.bottom, frame, 0,
                        instance, nullptr);
}

}  // namespace viewer
