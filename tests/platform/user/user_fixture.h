// user_fixture.h: what the USER tests share: a booted machine with the test module loaded, a
// window class whose procedure records every message (and lets a test answer or act on one),
// readers of the event log, and USER's invariant check at every message and after every test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/user.h"
#include "platform/core/event_log.h"
#include "platform/core/system.h"
#include "platform/user/input_state.h"
#include "platform/user/message_loop.h"
#include "platform/user/user_state.h"
#include "tests/support/test_module.h"

namespace user_test {

constexpr const char* RECORDER = "Recorder";

// A message as a recording window received it.
struct Seen {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;  // GetTickCount when it arrived
};

// The log lines of one kind of event, without their "t" (so they compare whatever the time).
inline std::vector<std::string> Events(const std::string& ev) {
    std::vector<std::string> out;
    const std::string head = "\"ev\":\"" + ev + "\"";
    for (const std::string& line : platform::Sys().Log().Lines()) {
        std::size_t at = line.find(head);
        if (at != std::string::npos) out.push_back(line.substr(at));
    }
    return out;
}

// An event as Events() gives its line.
inline std::string Expected(const platform::Event& event) {
    return "\"ev\":" + platform::JsonQuote(event.Name()) + event.Fields() + "}";
}

inline bool HasError(const std::string& text) {
    for (const std::string& line : Events("error")) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

class UserTest : public ::testing::Test {
protected:
    // A hook sees each message before DefWindowProc; an answer it gives skips DefWindowProc.
    using Hook = std::function<std::optional<LRESULT>(const Seen&)>;

    explicit UserTest(platform::MachineConfig config = {})
        : machine(std::make_unique<platform::Machine>(config)), module(testsupport::LoadTestModule()) {
        current = this;
        WNDCLASS wc{};
        wc.lpfnWndProc = RecordingProc;
        wc.hInstance = module;
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = RECORDER;
        RegisterClass(&wc);
    }

    ~UserTest() override {
        platform::user::UserState& user = platform::user::User();
        EXPECT_EQ(user.CheckInvariants(), "");
        EXPECT_EQ(platform::user::CheckInputInvariants(user.Input(), user.Windows()), "");
        current = nullptr;
    }

    // A recording window; a child when `style` has WS_CHILD (then `id` is its control id).
    HWND Make(DWORD style, RECT r, HWND parent = 0, WORD id = 0, const char* text = "") const {
        return CreateWindow(RECORDER, text, style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent, id, module,
                            nullptr);
    }

    std::vector<Seen> Of(UINT message) const {
        std::vector<Seen> out;
        for (const Seen& s : seen) {
            if (s.message == message) out.push_back(s);
        }
        return out;
    }
    std::vector<Seen> Of(UINT message, HWND hwnd) const {
        std::vector<Seen> out;
        for (const Seen& s : Of(message)) {
            if (s.hwnd == hwnd) out.push_back(s);
        }
        return out;
    }

    static std::uint64_t Now() { return platform::Sys().GetClock().NowMs(); }

    std::unique_ptr<platform::Machine> machine;
    HINSTANCE module;
    std::vector<Seen> seen;
    Hook hook;

private:
    static LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        const Seen s{hwnd, message, wParam, lParam, GetTickCount()};
        // Every message is a moment where a title's code runs, so USER must be whole there.
        EXPECT_EQ(platform::user::User().CheckInvariants(), "") << "on message " << message << " to " << hwnd;
        if (current != nullptr) {
            current->seen.push_back(s);
            if (current->hook) {
                if (std::optional<LRESULT> answer = current->hook(s)) return *answer;
            }
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    }

    static inline UserTest* current = nullptr;
};

inline bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline RECT WindowRectOf(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

inline RECT ClientRectOf(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    return r;
}

}  // namespace user_test
