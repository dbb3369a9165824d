// pending_clicks.cpp: the bounded flush of queued clicks.
#include "korivan/host/pending_clicks.h"

#include "platform/api/user_messages.h"

namespace {

constexpr int MAX_FLUSHED_CLICKS = 100;

}  // namespace

BOOL FlushPendingClicks() {
    MSG message{};
    BOOL removed = FALSE;
    for (int i = 0; i < MAX_FLUSHED_CLICKS; ++i) {
        removed = PeekMessage(&message, 0, WM_LBUTTONDOWN, WM_LBUTTONUP, PM_REMOVE | PM_NOYIELD);
        if (!removed) break;
    }
    return removed;
}
