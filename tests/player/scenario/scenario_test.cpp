// scenario_test.cpp: scenarios are read whole, and every mistake is reported with file and line.
#include "player/scenario/scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "player/input/key_names.h"
#include "tests/support/fuzz_inputs.h"

namespace player {
namespace {

bool TestKeys(std::string_view name) { return name == "escape" || name == "alt+f4"; }

Scenario Parse(const std::string& text) {
    Scenario s;
    viewer::TextFileError e;
    EXPECT_TRUE(ParseScenario(text, "tour.scn", TestKeys, s, e)) << e.Text();
    return s;
}

TEST(Scenario, ReadsEveryCommandWithItsWords) {
    Scenario s = Parse(
        "# settings first\n"
        "display truecolor\n"
        "fonts large\n"
        "wave-devices \"Sound Driver for PC-Speaker\" \"SB \\\"Pro\\\"\"  # two devices\n"
        "video no\n"
        "answer yes\n"
        "\n"
        "start\n"
        "macro CP(hwndContext, 7, 0, 0, 1) # the '#' belongs to the macro\n"
        "macro-in Glossary   JumpId(`t', `x')\n"
        "secondary Glossary 10 20 300 -200\n"
        "drag 1 2 3 4\n"
        "click-item 1007 256\n"
        "key alt+f4\n"
        "wait 4000\n"
        "screenshot shots/main.png\n"
        "log   opening shown \n"
        "quit\n"
        "screenshot-at 1000 opening.png\n");
    ASSERT_EQ(s.commands.size(), 17u);
    EXPECT_EQ(s.commands[0].texts, std::vector<std::string>{"truecolor"});
    EXPECT_EQ(s.commands[2].texts, (std::vector<std::string>{"Sound Driver for PC-Speaker", "SB \"Pro\""}));
    EXPECT_FALSE(s.commands[3].flag);
    EXPECT_EQ(s.commands[5].kind, CommandKind::Start);
    EXPECT_EQ(s.commands[5].line, 8);
    EXPECT_EQ(s.commands[6].texts[0], "CP(hwndContext, 7, 0, 0, 1) # the '#' belongs to the macro");
    EXPECT_EQ(s.commands[7].texts, (std::vector<std::string>{"Glossary", "JumpId(`t', `x')"}));
    EXPECT_EQ(s.commands[8].numbers, (std::vector<std::int64_t>{10, 20, 300, -200}));
    EXPECT_EQ(s.commands[10].numbers, (std::vector<std::int64_t>{1007, 256}));
    EXPECT_EQ(s.commands[12].numbers[0], 4000);
    EXPECT_EQ(s.commands[14].texts[0], "opening shown");
    EXPECT_EQ(s.commands[16].numbers, std::vector<std::int64_t>{1000});
    EXPECT_EQ(s.commands[16].texts, std::vector<std::string>{"opening.png"});
}

// What a recording writes: absolute moments, both buttons, the close box, timed answers.
TEST(Scenario, ReadsTheCommandsARecordingWrites) {
    Scenario s = Parse(
        "answer cancel after 1800\n"
        "start\n"
        "wait-until 6085\n"
        "rpress 47 462\n"
        "rrelease 47 462\n"
        "answer retry\n"
        "close\n");
    ASSERT_EQ(s.commands.size(), 7u);
    EXPECT_EQ(s.commands[0].kind, CommandKind::Answer);
    EXPECT_EQ(s.commands[0].texts, std::vector<std::string>{"cancel"});
    EXPECT_EQ(s.commands[0].numbers, std::vector<std::int64_t>{1800});
    EXPECT_EQ(s.commands[2].kind, CommandKind::WaitUntil);
    EXPECT_EQ(s.commands[2].numbers, std::vector<std::int64_t>{6085});
    EXPECT_EQ(s.commands[3].kind, CommandKind::RightPress);
    EXPECT_EQ(s.commands[4].kind, CommandKind::RightRelease);
    EXPECT_EQ(s.commands[4].numbers, (std::vector<std::int64_t>{47, 462}));
    EXPECT_TRUE(s.commands[5].numbers.empty());
    EXPECT_EQ(s.commands[6].kind, CommandKind::Close);
}

TEST(Scenario, NoWaveDevicesAndAnEmptyScenario) {
    Scenario s = Parse("wave-devices none\n");
    ASSERT_EQ(s.commands.size(), 1u);
    EXPECT_TRUE(s.commands[0].texts.empty());
    EXPECT_TRUE(Parse("").commands.empty());
    EXPECT_TRUE(Parse("# only a comment\n\n   \n").commands.empty());
}

TEST(Scenario, MistakesAreReportedWithFileAndLine) {
    static const struct {
        const char* name;
        const char* text;
        const char* error;
    } cases[] = {
        {"unknown command", "start\njump 3\n", "tour.scn:2: unknown command \"jump\""},
        {"bad number", "start\nclick 10 x\n", "tour.scn:2: bad number \"x\""},
        {"number glued to letters", "start\nwait 10ms\n", "tour.scn:2: bad number \"10ms\""},
        {"coordinate out of range", "start\nmove 40000 0\n", "tour.scn:2: number 40000 out of range -32768..32767"},
        {"negative wait", "wait -5\n", "tour.scn:1: number -5 out of range"},
        {"too few words", "start\nclick 10\n", "tour.scn:2: click takes X and Y"},
        {"too many words", "start\nquit now\n", "tour.scn:2: quit takes nothing"},
        {"setting after start", "start\ndisplay palette\n", "tour.scn:2: display must come before start"},
        {"setting after a wait", "wait 10\nfonts large\n", "tour.scn:2: fonts must come before start"},
        {"bad setting", "display vga\n", "tour.scn:1: display takes palette, truecolor or 16"},
        {"command before start", "click 1 1\n", "tour.scn:1: click needs start first"},
        {"start twice", "start\nstart\n", "tour.scn:2: start comes once"},
        {"unknown key", "start\nkey hyper\n", "tour.scn:2: unknown key \"hyper\""},
        {"unterminated name", "wave-devices \"Sound\n", "tour.scn:1: unterminated string"},
        {"macro without text", "start\nmacro   \n", "tour.scn:2: macro needs a text"},
        {"macro-in without text", "start\nmacro-in Glossary\n", "tour.scn:2: macro-in needs a window name and a text"},
        {"screenshot outside", "start\nscreenshot ../x.png\n", "tour.scn:2: screenshot names a file inside"},
        {"absolute screenshot", "start\nscreenshot /tmp/x.png\n", "tour.scn:2: screenshot names a file inside"},
        {"timed screenshot outside", "screenshot-at 10 ../x.png\n", "tour.scn:1: screenshot-at names a file inside"},
        {"timed screenshot without time", "screenshot-at x.png\n", "tour.scn:1: screenshot-at takes milliseconds"},
        {"item id too big", "start\nclick-item 70000 1\n", "tour.scn:2: number 70000 out of range 0..65535"},
        {"unknown answer", "answer maybe\n", "tour.scn:1: answer takes a button"},
        {"answer with a word but no time", "answer no after\n", "tour.scn:1: answer takes a button"},
        {"answer held for no time", "answer no after 0\n", "tour.scn:1: number 0 out of range 1.."},
        {"answer with another word", "answer no before 10\n", "tour.scn:1: answer takes a button"},
        {"close with a word", "start\nclose now\n", "tour.scn:2: close takes nothing"},
        {"close before start", "close\n", "tour.scn:1: close needs start first"},
        {"negative moment", "wait-until -1\n", "tour.scn:1: number -1 out of range"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Scenario s;
        viewer::TextFileError e;
        EXPECT_FALSE(ParseScenario(row.text, "tour.scn", TestKeys, s, e));
        EXPECT_EQ(e.Text().rfind(row.error, 0), 0u) << e.Text();
    }
}

TEST(Scenario, KeptFuzzInputsAreTakenOrRefusedAtALineOfTheirs) {
    for (const auto& file : testsupport::FuzzInputs("scn")) {
        SCOPED_TRACE(file.filename().string());
        std::string text = testsupport::FileBytes(file);
        Scenario s;
        viewer::TextFileError e;
        if (!ParseScenario(text, "kept.scn", IsKeyName, s, e)) {
            EXPECT_EQ(e.file, "kept.scn");
            EXPECT_FALSE(e.message.empty());
            EXPECT_GE(e.line, 1);
            EXPECT_LE(e.line, std::count(text.begin(), text.end(), '\n') + 1);
        }
    }
}

}  // namespace
}  // namespace player
