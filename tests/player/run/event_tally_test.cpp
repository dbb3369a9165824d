// event_tally_test.cpp: the summary's count of a run's errors and message boxes, the first few
// of each named on one line apiece.
#include "player/run/event_tally.h"

#include <gtest/gtest.h>

#include <sstream>

namespace player {
namespace {

using platform::Event;

std::string Described(const EventTally& tally) {
    std::ostringstream out;
    tally.Describe(out);
    return out.str();
}

TEST(EventTally, CountsErrorsAndBoxesAndNamesTheFirstThree) {
    const struct {
        const char* name;
        int errors;
        int boxes;
        const char* summary;
    } cases[] = {
        {"none", 0, 0, "  0 errors\n  0 message boxes\n"},
        {"one of each", 1, 1,
         "  1 error:\n    error 1\n  1 message box:\n    Demo: Exit 1? (answered yes)\n"},
        {"more than named", 5, 4,
         "  5 errors, the first 3:\n    error 1\n    error 2\n    error 3\n"
         "  4 message boxes, the first 3:\n    Demo: Exit 1? (answered yes)\n    Demo: Exit 2? (answered yes)\n"
         "    Demo: Exit 3? (answered yes)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EventTally tally;
        tally.Written(Event("note").Str("text", "not counted"));
        for (int i = 1; i <= c.errors; ++i) tally.Written(Event("error").Str("text", "error " + std::to_string(i)));
        for (int i = 1; i <= c.boxes; ++i)
            tally.Written(Event("msgbox").Int("owner", 0).Str("caption", "Demo").Str("text", "Exit " + std::to_string(i) + "?")
                              .Int("style", 4).Str("answer", "yes"));
        EXPECT_EQ(tally.Errors(), static_cast<std::size_t>(c.errors));
        EXPECT_EQ(tally.MessageBoxes(), static_cast<std::size_t>(c.boxes));
        EXPECT_EQ(Described(tally), c.summary);
    }
}

// A box's text of many lines, and a long one, each stay one line of the summary.
TEST(EventTally, NamesEachOnOneLine) {
    EventTally tally;
    tally.Written(Event("error").Str("text", "first\nsecond\tthird"));
    tally.Written(Event("error").Str("text", std::string(200, 'x') + "\xE9"));
    ASSERT_EQ(tally.FirstErrors().size(), 2u);
    EXPECT_EQ(tally.FirstErrors()[0], "first second third");
    EXPECT_EQ(tally.FirstErrors()[1], std::string(160, 'x') + "...");
}

}  // namespace
}  // namespace player
