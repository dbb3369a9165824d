// video_button.h: KRV_ODVidBtn, the video panel's owner-drawn video buttons (259, 260: a choice
// pair acting as radio buttons; 261 full screen and 262 "Sound": switches). Each keeps its state
// in a block of three words under "VidBtnProp": the state it shows, the state to show while held
// down inside it, and outside it (the state before the press). The video panel paints the face the
// state chooses.
#pragma once

#include "platform/api/win_types.h"

inline constexpr char VIDEO_BUTTON_CLASS[] = "KRV_ODVidBtn";
inline constexpr char VIDEO_BUTTON_PROP[] = "VidBtnProp";

constexpr UINT VBM_GETSTATE = 0x0464;  // the state it shows (0 without a state block)
constexpr UINT VBM_SETSTATE = 0x0465;  // wParam: the state for all three words; invalidates it
constexpr WORD VBS_PRESSED = 0x01;
constexpr WORD VBS_OFF = 0x02;
constexpr WORD VBS_ON = 0x04;

constexpr WORD LEFT_CHOICE_ID = 259;
constexpr WORD RIGHT_CHOICE_ID = 260;
constexpr WORD FULL_SCREEN_ID = 261;
constexpr WORD SOUND_ID = 262;

LRESULT ODVIDEOBUTTONPROC(HWND button, UINT message, WPARAM wParam, LPARAM lParam);
