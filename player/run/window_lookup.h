// window_lookup.h: finding the windows a scenario names by what a person sees of them.
#pragma once

#include "platform/api/win_types.h"

namespace player {

// The visible window made from the dialog template `templateId` (of any module), topmost first;
// 0 when there is none.
HWND FindTemplateWindow(WORD templateId);

}  // namespace player
