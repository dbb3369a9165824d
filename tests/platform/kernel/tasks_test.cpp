// tasks_test.cpp: the machine has one task; WM_QUIT posted to it is a logged quit request and
// other posted messages wait, in order, for the message loop.
#include "platform/kernel/tasks.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/api/kernel_tasks.h"
#include "platform/core/system.h"
#include "platform/kernel/kernel_state.h"

namespace platform::kernel {
namespace {

constexpr UINT QUIT = 0x0012;  // WM_QUIT

TEST(Tasks, TheMachineHasOneCurrentTask) {
    Machine machine;
    HTASK task = GetCurrentTask();
    EXPECT_NE(task, 0);
    EXPECT_EQ(GetCurrentTask(), task);
    EXPECT_NE(Kernel().Tasks().Find(task), nullptr);
    EXPECT_FALSE(IsQuitRequested(task));
}

TEST(Tasks, PostedQuitIsRecordedAndLogged) {
    Machine machine;
    HTASK task = GetCurrentTask();
    Sys().GetClock().Advance(250);
    EXPECT_TRUE(PostAppMessage(task, QUIT, 0, 0));
    EXPECT_TRUE(IsQuitRequested(task));
    ASSERT_EQ(Sys().Log().Lines().size(), 1u);
    EXPECT_EQ(Sys().Log().Lines()[0], R"({"t":250,"ev":"quit","task":)" + std::to_string(task) + "}");
    // The quit is a request, not a message waiting in the list.
    AppMessage message;
    EXPECT_FALSE(Kernel().Tasks().TakeAppMessage(task, message));
}

TEST(Tasks, OtherMessagesWaitInOrderForTheLoop) {
    Machine machine;
    HTASK task = GetCurrentTask();
    EXPECT_TRUE(PostAppMessage(task, 0x0400, 1, 10));
    EXPECT_TRUE(PostAppMessage(task, 0x0401, 2, -20));
    EXPECT_FALSE(IsQuitRequested(task));
    EXPECT_TRUE(Sys().Log().Lines().empty());

    AppMessage message;
    ASSERT_TRUE(Kernel().Tasks().TakeAppMessage(task, message));
    EXPECT_EQ(message.message, 0x0400);
    EXPECT_EQ(message.wParam, 1);
    EXPECT_EQ(message.lParam, 10);
    ASSERT_TRUE(Kernel().Tasks().TakeAppMessage(task, message));
    EXPECT_EQ(message.message, 0x0401);
    EXPECT_EQ(message.lParam, -20);
    EXPECT_FALSE(Kernel().Tasks().TakeAppMessage(task, message));
}

TEST(Tasks, UnknownTasksAreRefusedAndLogged) {
    Machine machine;
    static const struct {
        const char* name;
        HTASK task;
    } cases[] = {
        {"zero", 0},
        {"another range", 0x1002},
        {"next task handle, never made", static_cast<HTASK>(GetCurrentTask() + 2)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::size_t before = Sys().Log().Lines().size();
        EXPECT_FALSE(PostAppMessage(row.task, QUIT, 0, 0));
        EXPECT_FALSE(IsQuitRequested(row.task));
        ASSERT_EQ(Sys().Log().Lines().size(), before + 1);
        EXPECT_NE(Sys().Log().Lines().back().find(R"("ev":"error")"), std::string::npos);
    }
    EXPECT_FALSE(IsQuitRequested(GetCurrentTask()));
}

TEST(Tasks, QuitRequestDoesNotOutliveTheMachine) {
    {
        Machine machine;
        PostAppMessage(GetCurrentTask(), QUIT, 0, 0);
        EXPECT_TRUE(Kernel().Tasks().BindQueue(GetCurrentTask(), 0x1234));
    }
    Machine fresh;
    EXPECT_FALSE(IsQuitRequested(GetCurrentTask()));
    EXPECT_EQ(Kernel().Tasks().Find(GetCurrentTask())->queue, 0);
}

}  // namespace
}  // namespace platform::kernel
