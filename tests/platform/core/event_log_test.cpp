// event_log_test.cpp: event-log lines are valid JSON, stamped with the platform clock.
#include "platform/core/event_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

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

// A log written to a file keeps nothing in memory: what came before goes to the file first, then
// each line as it comes, so a long run's memory stays flat.
TEST(EventLog, ALogWrittenToAFileKeepsNoLines) {
    VirtualClock clock;
    EventLog log(clock);
    log.Note("before");
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::FILE* reader = fdopen(dup(fileno(file)), "r");
    log.WriteTo(file);
    for (int i = 0; i < 1000; ++i) log.Note("after");
    EXPECT_TRUE(log.Lines().empty());
    std::rewind(reader);
    std::vector<std::string> lines;
    char buffer[128];
    while (std::fgets(buffer, sizeof buffer, reader) != nullptr) lines.emplace_back(buffer);
    std::fclose(reader);
    ASSERT_EQ(lines.size(), 1001u);
    EXPECT_EQ(lines.front(), "{\"t\":0,\"ev\":\"note\",\"text\":\"before\"}\n");
    EXPECT_EQ(lines.back(), "{\"t\":0,\"ev\":\"note\",\"text\":\"after\"}\n");
}

// A text field reads back as the log writes it, in UTF-8, whatever it holds.
TEST(EventLog, ATextReadsBackAsTheLogWritesIt) {
    static const struct {
        const char* name;
        const char* text;
        const char* utf8;
    } cases[] = {
        {"plain", "no such file", "no such file"},
        {"a DOS path", "C:\\PICS\\MAP.BMP", "C:\\PICS\\MAP.BMP"},
        {"quotes and commas", "a\",\"text\":\"b", "a\",\"text\":\"b"},
        {"control characters", "x\ny\t\x01\r", "x\ny\t\x01\r"},
        {"Windows-1252", "caf\xE9 \x80", "caf\xC3\xA9 \xE2\x82\xAC"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Event event = Event("msgbox").Str("caption", "before").Str("text", row.text).Int("style", 4);
        EXPECT_EQ(event.Text("text"), row.utf8);
        EXPECT_EQ(event.Text("caption"), "before");
    }
    EXPECT_EQ(Event("error").Int("text", 1).Text("text"), std::nullopt);
    EXPECT_EQ(Event("error").Str("other", "x").Text("text"), std::nullopt);
}

// An observer is told of every event, whether the log keeps its lines or writes them to a file.
TEST(EventLog, AnObserverIsToldOfEveryEvent) {
    struct Names final : EventObserver {
        void Written(const Event& event) override { seen.emplace_back(event.Name()); }
        std::vector<std::string> seen;
    } names;
    VirtualClock clock;
    EventLog log(clock);
    log.Observe(&names);
    log.Note("kept");
    log.WriteTo(std::tmpfile());
    log.Error("written");
    log.Observe(nullptr);
    log.Note("unseen");
    EXPECT_EQ(names.seen, (std::vector<std::string>{"note", "error"}));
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
