// event_log_test.cpp: event-log lines are valid JSON, stamped with the platform clock.
#include "platform/core/event_log.h"

#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "platform/core/system.h"

namespace platform {
namespace {

TEST(EventLog, LineOpensWithTimeAndNameAndKeepsFieldOrder) {
    VirtualClock clock;
    EventLog log(clock);
    clock.Advance(1500);
    log.Write(Event("window").Str("op", "create").Int("hwnd", 0x1234).Null("template").Rect("rect", {1, 2, 3, 4}));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0],
              R"({"t":1500,"ev":"window","op":"create","hwnd":4660,"template":null,"rect":[1,2,3,4]})");
}

TEST(EventLog, TextIsEscapedAndReadAsWindows1252) {
    static const struct {
        const char* name;
        const char* text;
        const char* json;
    } cases[] = {
        {"empty", "", R"("")"},
        {"quote and backslash", "a\"b\\c", R"("a\"b\\c")"},
        {"control characters", "x\ny\t\x01", R"("x\ny\t\u0001")"},
        {"euro sign 0x80", "\x80", "\"\xE2\x82\xAC\""},
        {"undefined 0x81", "\x81", "\"\xEF\xBF\xBD\""},
        {"e acute 0xE9", "\xE9", "\"\xC3\xA9\""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(JsonQuote(row.text), row.json);
    }
}

TEST(EventLog, NullStringIsJsonNull) {
    VirtualClock clock;
    EventLog log(clock);
    log.Write(Event("macro").Str("result", static_cast<const char*>(nullptr)));
    EXPECT_EQ(log.Lines()[0], R"({"t":0,"ev":"macro","result":null})");
}

TEST(Machine, BootsOneMachineAtATimeWithFreshState) {
    EXPECT_FALSE(IsBooted());
    {
        Machine machine;
        EXPECT_TRUE(IsBooted());
        Sys().GetClock().Advance(10);
        Sys().Log().Note("first");
        EXPECT_EQ(Sys().Log().Lines().size(), 1u);
    }
    EXPECT_FALSE(IsBooted());
    Machine again;
    EXPECT_EQ(Sys().GetClock().NowMs(), 0u);
    EXPECT_TRUE(Sys().Log().Lines().empty());
}

TEST(Machine, LogKeepsNoLinesWhenTheConfigSaysSo) {
    MachineConfig config;
    config.keepHistory = false;
    Machine machine(config);
    Sys().Log().Note("not kept");
    EXPECT_TRUE(Sys().Log().Lines().empty());
}

TEST(Clock, VirtualTimeNeverGoesBack) {
    VirtualClock clock;
    clock.AdvanceTo(100);
    clock.AdvanceTo(50);
    EXPECT_EQ(clock.NowMs(), 100u);
    clock.Advance(5);
    EXPECT_EQ(clock.NowMs(), 105u);
}

}  // namespace
}  // namespace platform
