// input_fixture.h: what the input and controls tests share: a booted machine, a window class
// whose procedure records the messages that matter to input (and lets a test step in), and
// helpers to run the loop and read the record.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/user.h"
#include "platform/core/system.h"
#include "platform/user/input_injection.h"
#include "platform/user/input_state.h"
#include "platform/user/message_loop.h"
#include "platform/user/user_state.h"

namespace input_test {

struct Seen {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    DWORD lParam;  // the low 32 bits: all that these messages carry, besides pointers

    bool operator==(const Seen&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "{hwnd " << s.hwnd << ", msg 0x" << std::hex << s.message << ", w 0x" << s.wParam << ", l 0x"
               << s.lParam << std::dec << "}";
}

// A test's own handling of a message: an answer stops the default handling.
using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

class Recorder {
public:
    static Recorder*& Current() {
        static Recorder* current = nullptr;
        return current;
    }

    std::vector<Seen> seen;
    std::map<UINT, Handler> handlers;
    std::vector<UINT> recorded;  // which messages to keep
    std::vector<DRAWITEMSTRUCT> drawn;

    bool Records(UINT message) const {
        for (UINT m : recorded) {
            if (m == message) return true;
        }
        return false;
    }

    // Only the recorded messages, in order.
    std::vector<Seen> Of(std::initializer_list<UINT> messages) const {
        std::vector<Seen> out;
        for (const Seen& s : seen) {
            for (UINT m : messages) {
                if (s.message == m) out.push_back(s);
            }
        }
        return out;
    }
};

inline LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Recorder* recorder = Recorder::Current();
    if (recorder != nullptr) {
        if (recorder->Records(message)) {
            recorder->seen.push_back(Seen{hwnd, message, wParam, static_cast<DWORD>(lParam)});
        }
        if (message == WM_DRAWITEM && lParam != 0) {
            recorder->drawn.push_back(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        }
        auto it = recorder->handlers.find(message);
        if (it != recorder->handlers.end()) {
            if (std::optional<LRESULT> answer = it->second(hwnd, message, wParam, lParam)) return *answer;
        }
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

constexpr const char* RECORDER_CLASS = "InputRecorder";

class InputFixture : public ::testing::Test {
protected:
    InputFixture() {
        Recorder::Current() = &recorder;
        WNDCLASS wc{};
        wc.lpfnWndProc = RecordingProc;
        wc.hCursor = LoadCursor(0, IDC_ARROW);
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = RECORDER_CLASS;
        RegisterClass(&wc);
    }
    ~InputFixture() override { Recorder::Current() = nullptr; }

    // A visible top-level window with a caption, at screen (x, y).
    HWND TopLevel(int x, int y, int width = 200, int height = 150, DWORD style = WS_OVERLAPPEDWINDOW) {
        return CreateWindow(RECORDER_CLASS, "top", style | WS_VISIBLE, x, y, width, height, 0, 0, 0, nullptr);
    }
    HWND Child(HWND parent, LPCSTR cls, DWORD style, int x, int y, int width, int height, WORD id) {
        return CreateWindow(cls, "", WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                            static_cast<HMENU>(id), 0, nullptr);
    }

    // Runs the loop until nothing waits; the state must hold together after every step.
    void Run() {
        platform::user::RunUntilIdle();
        platform::user::UserState& user = platform::user::User();
        EXPECT_EQ(user.CheckInvariants(), "");
        EXPECT_EQ(platform::user::CheckInputInvariants(user.Input(), user.Windows()), "");
    }
    // Forget what was recorded so far, and record these messages from now on.
    void Record(std::vector<UINT> messages) {
        recorder.seen.clear();
        recorder.drawn.clear();
        recorder.recorded = std::move(messages);
    }
    static POINT ScreenOf(HWND hwnd, int x, int y) {
        POINT pt{static_cast<INT>(x), static_cast<INT>(y)};
        ClientToScreen(hwnd, &pt);
        return pt;
    }
    static RECT WindowRect(HWND hwnd) {
        RECT r{};
        GetWindowRect(hwnd, &r);
        return r;
    }
    static DWORD Point(int x, int y) {
        return static_cast<DWORD>(MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
    }

    std::size_t LogCount(const std::string& text) const {
        std::size_t n = 0;
        for (const std::string& line : platform::Sys().Log().Lines()) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    platform::Machine machine;
    Recorder recorder;
};

}  // namespace input_test
