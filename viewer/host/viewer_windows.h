// viewer_windows.h: the window classes of a viewer instance and the windows made of them: the
// main window (caption, system menu, sizing border, minimise and maximise boxes: an extension
// library may change those), secondary windows (unowned), and the topic window that fills each
// of them, shows its topic's page (topic_page.h) and is the window macros run in (hwndContext).
// Invariants: every class is registered under the instance's own handle, so each instance has
// its own and their windows carry that handle (GWW_HINSTANCE); a topic window always covers its
// frame's client area.
#pragma once

#include <string>

#include "platform/api/win_types.h"

namespace viewer {

constexpr const char* MAIN_WINDOW_CLASS = "ViewerMain";
constexpr const char* SECONDARY_WINDOW_CLASS = "ViewerSecondary";
constexpr const char* TOPIC_WINDOW_CLASS = "ViewerTopic";

// False when a class cannot be registered (all are then left unregistered).
bool RegisterViewerClasses(HINSTANCE instance);
void UnregisterViewerClasses(HINSTANCE instance);

// Windows are made hidden; the caller shows them. Each answers 0 when USER refuses.
HWND CreateMainWindow(HINSTANCE instance, const std::string& caption, int x, int y, int width, int height);
HWND CreateSecondaryWindow(HINSTANCE instance, const std::string& caption, int x, int y, int width, int height);
HWND CreateTopicWindow(HINSTANCE instance, HWND frame);

}  // namespace viewer
