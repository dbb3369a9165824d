// mci_config.h: the instance's configuration word (mciConfigFlags: window or full screen, sound,
// the video panel's choice) and its video panel window, as the title and the video code reach
// them, and KRVSETMCICONFIG (alias SMC), by which a title changes the word.
// Only the attached instance has them: for any other the getters answer the defaults.
#pragma once

#include "platform/api/win_types.h"

constexpr WORD CONFIG_NOT_ATTACHED = 0xFFFF;  // SetMciConfig's -1

// The word of the instance, or 0x001A when it is not the attached one.
WORD GetMciConfig(HINSTANCE viewerInstance);
// Stores the word and answers it; -1 (0xFFFF), storing nothing, when the instance is not attached.
WORD SetMciConfig(HINSTANCE viewerInstance, WORD config);
// The instance's video panel window, 0 for none or when it is not the attached one.
HWND GetVideoPanelWindow(HINSTANCE viewerInstance);
void SetVideoPanelWindow(HINSTANCE viewerInstance, HWND window);

// Types: 0 sound off, 1 sound on, 2 sound toggled, 3 window on, 4 full screen on, 5 window and
// full screen both toggled (only the low byte is touched). Answers the new word, -1 when the
// instance is not attached; for a type above 5 or a window without an instance, changes nothing
// and answers the instance handle.
WORD KRVSETMCICONFIG(DWORD window, WORD type);
WORD SMC(DWORD window, WORD type);
