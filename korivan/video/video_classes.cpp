// video_classes.cpp: the video window class of its own, and the video button as a copy of the
// system "BUTTON" class with ODVIDEOBUTTONPROC.
#include "korivan/video/video_classes.h"

#include "korivan/host/library_state.h"
#include "korivan/video/video_button.h"
#include "korivan/video/video_window.h"
#include "platform/api/gdi.h"
#include "platform/api/user.h"

WORD RegisterVideoClasses(HMODULE module) {
    WNDCLASS video{};
    video.style = CS_BYTEALIGNWINDOW | CS_HREDRAW | CS_VREDRAW;
    video.lpfnWndProc = &VIDEOCTRLPROC;
    video.hInstance = module;
    video.hCursor = LoadCursor(0, IDC_ARROW);
    video.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    video.lpszClassName = VIDEO_WINDOW_CLASS;
    if (RegisterClass(&video) == 0) return 0;
    WNDCLASS button{};
    if (!GetClassInfo(0, "BUTTON", &button)) return 0;
    Library().buttonBaseProc = button.lpfnWndProc;
    button.lpfnWndProc = &ODVIDEOBUTTONPROC;
    button.hInstance = module;
    button.lpszClassName = VIDEO_BUTTON_CLASS;
    return RegisterClass(&button) != 0 ? 1 : 0;
}
