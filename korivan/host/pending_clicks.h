// pending_clicks.h: dropping left-button presses and releases queued while the library was busy,
// so that they do not act on a panel that has just appeared or is about to close.
#pragma once

#include "platform/api/win_types.h"

// Removes up to 100 queued messages WM_LBUTTONDOWN..WM_LBUTTONUP of the task, undispatched.
// Answers the last removal attempt: 0 once the queue held no more clicks.
BOOL FlushPendingClicks();
