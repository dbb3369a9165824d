// messages_test.cpp: sending and posting, PeekMessage's filters and options, and the loop's
// order: posted messages, then WM_PAINT once the queue is empty, then due timers.
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/user/user_fixture.h"

namespace user_test {
namespace {

class MessagesTest : public UserTest {
protected:
    HWND window = Make(WS_POPUP, {0, 0, 100, 100});
    HWND other = Make(WS_POPUP, {0, 0, 100, 100});

    // The messages of `from` WM_USER on that arrived, as offsets from WM_USER.
    std::vector<int> UserMessages() const {
        std::vector<int> out;
        for (const Seen& s : seen) {
            if (s.message >= WM_USER) out.push_back(s.message - WM_USER);
        }
        return out;
    }
};

TEST_F(MessagesTest, SendMessageCallsTheProcedureAtOnceAndAnswersItsResult) {
    hook = [](const Seen& s) -> std::optional<LRESULT> {
        if (s.message == WM_USER) return static_cast<LRESULT>(s.wParam) * 1000 + s.lParam;
        return std::nullopt;
    };
    EXPECT_EQ(SendMessage(window, WM_USER, 7, 42), 7042);
    EXPECT_EQ(SendMessage(0x6FFE, WM_USER, 7, 42), 0);  // not a window
    EXPECT_EQ(seen.back().hwnd, window);
}

TEST_F(MessagesTest, PostedMessagesWaitForTheLoopAndComeInOrder) {
    seen.clear();
    EXPECT_EQ(PostMessage(window, WM_USER + 1, 0, 0), TRUE);
    EXPECT_EQ(PostMessage(other, WM_USER + 2, 0, 0), TRUE);
    EXPECT_EQ(PostMessage(window, WM_USER + 3, 0, 0), TRUE);
    EXPECT_EQ(PostMessage(0x6FFE, WM_USER + 4, 0, 0), FALSE);
    EXPECT_TRUE(UserMessages().empty());
    platform::user::RunUntilIdle();
    EXPECT_EQ(UserMessages(), (std::vector<int>{1, 2, 3}));
}

TEST_F(MessagesTest, AMessagePostedWhileOneIsHandledComesAfterIt) {
    hook = [&](const Seen& s) -> std::optional<LRESULT> {
        if (s.message == WM_USER + 1) {
            PostMessage(window, WM_USER + 3, 0, 0);
            SendMessage(window, WM_USER + 2, 0, 0);
        }
        return std::nullopt;
    };
    PostMessage(window, WM_USER + 1, 0, 0);
    platform::user::RunUntilIdle();
    EXPECT_EQ(UserMessages(), (std::vector<int>{1, 2, 3}));
}

TEST_F(MessagesTest, PeekMessageTakesOnlyWhatItsFilterAdmits) {
    PostMessage(window, WM_USER + 1, 0, 0);
    PostMessage(window, WM_LBUTTONDOWN, 0, 0);
    PostMessage(other, WM_LBUTTONUP, 0, 0);
    PostMessage(window, WM_USER + 2, 0, 0);
    MSG msg{};

    // PM_NOREMOVE looks without taking.
    ASSERT_EQ(PeekMessage(&msg, 0, WM_LBUTTONDOWN, WM_LBUTTONUP, PM_NOREMOVE), TRUE);
    EXPECT_EQ(msg.message, WM_LBUTTONDOWN);
    ASSERT_EQ(PeekMessage(&msg, 0, WM_LBUTTONDOWN, WM_LBUTTONUP, PM_NOREMOVE), TRUE);
    EXPECT_EQ(msg.message, WM_LBUTTONDOWN);

    // A window filter: only that window's messages.
    ASSERT_EQ(PeekMessage(&msg, other, 0, 0, PM_NOREMOVE), TRUE);
    EXPECT_EQ(msg.message, WM_LBUTTONUP);

    // Flushing clicks as a library does: the range, removed, without yielding; the rest stays.
    std::vector<UINT> flushed;
    while (PeekMessage(&msg, 0, WM_LBUTTONDOWN, WM_LBUTTONUP, PM_REMOVE | PM_NOYIELD)) flushed.push_back(msg.message);
    EXPECT_EQ(flushed, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    seen.clear();
    platform::user::RunUntilIdle();
    EXPECT_EQ(UserMessages(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(Of(WM_LBUTTONDOWN).empty());
    EXPECT_EQ(PeekMessage(&msg, 0, 0, 0, PM_REMOVE), FALSE);
}

TEST_F(MessagesTest, TheLoopServesPostedMessagesThenPaintThenTimers) {
    ShowWindow(window, SW_SHOW);
    platform::user::RunUntilIdle();
    SetTimer(window, 1, 10, nullptr);
    platform::Sys().GetClock().AdvanceTo(Now() + 10);
    InvalidateRect(window, nullptr, FALSE);
    PostMessage(window, WM_USER, 0, 0);
    seen.clear();
    platform::user::RunUntilIdle();
    std::vector<UINT> order;
    for (const Seen& s : seen) {
        if (s.message == WM_USER || s.message == WM_PAINT || s.message == WM_TIMER) order.push_back(s.message);
    }
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER, WM_PAINT, WM_TIMER}));
}

TEST_F(MessagesTest, RunawaySendingAndPostingAreRefusedNotFatal) {
    // Two procedures sending to each other for ever end in a logged refusal, not a blown stack.
    hook = [&](const Seen& s) -> std::optional<LRESULT> {
        if (s.message == WM_USER) return SendMessage(s.hwnd == window ? other : window, WM_USER, 0, 0) + 1;
        return std::nullopt;
    };
    EXPECT_GT(SendMessage(window, WM_USER, 0, 0), 0);
    EXPECT_TRUE(HasError("nested"));
    hook = nullptr;

    // The queue is bounded.
    BOOL posted = TRUE;
    int count = 0;
    for (; posted && count < 20000; ++count) posted = PostMessage(window, WM_USER + 1, 0, 0);
    EXPECT_EQ(posted, FALSE);
    EXPECT_LT(count, 20000);
    EXPECT_TRUE(HasError("queue is full"));
}

TEST_F(MessagesTest, MessagesPostedToAWindowThatGoesAreNeverDelivered) {
    PostMessage(window, WM_USER + 1, 0, 0);
    PostMessage(other, WM_USER + 2, 0, 0);
    DestroyWindow(window);
    seen.clear();
    platform::user::RunUntilIdle();
    EXPECT_EQ(UserMessages(), (std::vector<int>{2}));
}

TEST_F(MessagesTest, AQuitRequestEndsGetMessage) {
    PostMessage(window, WM_USER + 1, 0, 0);
    PostQuitMessage(3);
    MSG msg{};
    ASSERT_EQ(GetMessage(&msg, 0, 0, 0), TRUE);
    EXPECT_EQ(msg.message, WM_USER + 1);
    EXPECT_EQ(GetMessage(&msg, 0, 0, 0), FALSE);
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3);
}

TEST_F(MessagesTest, GetMessageLetsVirtualTimeRunToTheNextTimer) {
    platform::user::RunUntilIdle();  // the screen's first paint
    const std::uint64_t start = Now();
    SetTimer(window, 9, 250, nullptr);
    MSG msg{};
    ASSERT_EQ(GetMessage(&msg, 0, 0, 0), TRUE);
    EXPECT_EQ(msg.message, WM_TIMER);
    EXPECT_EQ(msg.wParam, 9);
    EXPECT_EQ(Now(), start + 250);
    KillTimer(window, 9);
    // Nothing could ever come now: a single-threaded machine would wait forever.
    EXPECT_EQ(GetMessage(&msg, 0, 0, 0), FALSE);
    EXPECT_TRUE(HasError("GetMessage"));
}

}  // namespace
}  // namespace user_test
