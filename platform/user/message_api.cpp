// message_api.cpp: the flat message calls: sending, posting, taking and dispatching.
// SendMessage nests: a procedure may send again. The depth is bounded so that two procedures
// sending to each other for ever end in a logged refusal instead of a blown stack.
#include <string>
#include <vector>

#include "platform/api/kernel_tasks.h"
#include "platform/api/user.h"
#include "platform/core/system.h"
#include "platform/user/message_loop.h"
#include "platform/user/message_queue.h"
#include "platform/user/painting.h"
#include "platform/user/user_state.h"
#include "platform/user/window_manager.h"

using namespace platform;
using namespace platform::user;

namespace {

constexpr int MAX_SEND_DEPTH = 400;

}  // namespace

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    UserState& user = User();
    if (hwnd == HWND_BROADCAST) {
        const std::vector<HWND> topLevel = user.Windows().DesktopWindow().children;
        for (HWND h : topLevel) {
            if (user.Windows().Find(h) != nullptr) SendMessage(h, message, wParam, lParam);
        }
        return 0;
    }
    const Window* w = user.Windows().Find(hwnd);
    if (w == nullptr || w->proc == nullptr) return 0;
    if (user.sendDepth >= MAX_SEND_DEPTH) {
        Sys().Log().Error("SendMessage: messages nested " + std::to_string(MAX_SEND_DEPTH) +
                          " deep; message " + std::to_string(message) + " was not delivered");
        return 0;
    }
    WNDPROC proc = w->proc;
    ++user.sendDepth;
    LRESULT result = proc(hwnd, message, wParam, lParam);
    --user.sendDepth;
    return result;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    UserState& user = User();
    if (hwnd == 0) return PostAppMessage(user.Queue().Task(), message, wParam, lParam);
    if (hwnd != HWND_BROADCAST && user.Windows().Find(hwnd) == nullptr) return FALSE;
    POINT pt{0, 0};
    GetCursorPos(&pt);
    MSG msg{hwnd, message, wParam, lParam, GetTickCount(), pt};
    if (hwnd == HWND_BROADCAST) {
        bool all = true;
        for (HWND h : user.Windows().DesktopWindow().children) {
            msg.hwnd = h;
            all = user.Queue().Post(msg) && all;
        }
        return all ? TRUE : FALSE;
    }
    return user.Queue().Post(msg) ? TRUE : FALSE;
}

void PostQuitMessage(int exitCode) {
    PostAppMessage(User().Queue().Task(), WM_QUIT, static_cast<WPARAM>(exitCode), 0);
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT options) {
    if (msg == nullptr) return FALSE;
    Sys().Alarms().FireDue(Sys().GetClock().NowMs());
    return TakeMessage(*msg, hwnd, filterMin, filterMax, (options & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    if (msg == nullptr) return FALSE;
    Clock& clock = Sys().GetClock();
    for (;;) {
        Sys().Alarms().FireDue(clock.NowMs());
        if (TakeMessage(*msg, hwnd, filterMin, filterMax, true)) return msg->message == WM_QUIT ? FALSE : TRUE;
        std::optional<std::uint64_t> next = NextWakeTime();
        if (!next || *next <= clock.NowMs()) {
            Sys().Log().Error("GetMessage: no message can come any more; the wait ends with WM_QUIT");
            *msg = MSG{0, WM_QUIT, 0, 0, static_cast<DWORD>(clock.NowMs()), POINT{0, 0}};
            return FALSE;
        }
        clock.AdvanceTo(*next);
    }
}

BOOL TranslateMessage(const MSG* msg) {
    if (msg == nullptr || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    const WPARAM key = msg->wParam;
    char c = 0;
    if (key >= 'A' && key <= 'Z') {
        c = static_cast<char>((GetKeyState(VK_SHIFT) & 0x8000) != 0 ? key : key - 'A' + 'a');
    } else if ((key >= '0' && key <= '9') || key == VK_SPACE || key == VK_RETURN || key == VK_ESCAPE ||
               key == VK_BACK || key == VK_TAB) {
        c = static_cast<char>(key);
    }
    if (c == 0) return FALSE;
    const UINT charMessage = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    return PostMessage(msg->hwnd, charMessage, static_cast<WPARAM>(static_cast<unsigned char>(c)), msg->lParam);
}

LRESULT DispatchMessage(const MSG* msg) {
    if (msg == nullptr) return 0;
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        if (msg->hwnd != 0 && !IsWindow(msg->hwnd)) return 0;
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
        return 0;
    }
    if (msg->hwnd == 0) return 0;
    if (msg->message == WM_PAINT) return DispatchPaint(msg->hwnd);
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}
