// demo_title_test.cpp: the demo title that ships with the player: it reads as a title, registers
// every routine the library exports (long name and alias, with the library's own prototypes),
// and its tour is a valid scenario.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "korivan/host/exports.h"
#include "player/run/title_location.h"
#include "player/scenario/scenario.h"
#include "tests/support/file_bytes.h"
#include "viewer/macro/macro_parser.h"
#include "viewer/title/title_parser.h"

namespace {

namespace fs = std::filesystem;

using testsupport::ReadFile;

fs::path DemoFolder() { return fs::path(KORIVAN_TEST_DATA) / ".." / ".." / "titles" / "starvale-demo"; }

TEST(DemoTitle, RegistersEveryRoutineOfTheLibraryUnderBothNames) {
    viewer::Title title;
    viewer::TextFileError error;
    ASSERT_TRUE(viewer::ParseTitle(ReadFile(DemoFolder() / "TITLE.KVT"), "TITLE.KVT", title, error)) << error.Text();

    std::map<std::string, std::string> registered;  // routine -> prototype
    for (const viewer::TitleMacro& macro : title.config) {
        viewer::MacroParse parse = viewer::ParseMacro(macro.text);
        ASSERT_TRUE(parse.ok) << macro.text;
        for (const viewer::MacroExpr& call : parse.calls) {
            if (call.text != "RegisterRoutine" || call.args.size() != 3) continue;
            EXPECT_EQ(call.args[0].text, "KORIVAN") << macro.text;
            registered[call.args[1].text] = call.args[2].text;
        }
    }
    std::size_t count = 0;
    const korivan::LibraryRoutine* routines = korivan::LibraryRoutines(count);
    for (std::size_t i = 0; i < count; ++i) {
        for (auto [name, prototype] : {std::pair{routines[i].name, routines[i].prototype},
                                       std::pair{routines[i].alias, routines[i].AliasPrototype()}}) {
            auto found = registered.find(name);
            ASSERT_NE(found, registered.end()) << name << " is not registered";
            EXPECT_EQ(found->second, prototype) << name;
        }
    }
}

TEST(DemoTitle, ItsTourIsAValidScenario) {
    EXPECT_TRUE(player::TitleFileIn(DemoFolder()));
    player::Scenario tour;
    viewer::TextFileError error;
    EXPECT_TRUE(player::ParseScenario(ReadFile(DemoFolder() / player::TOUR_FILE_NAME), "tour.scn", nullptr, tour, error))
        << error.Text();
    EXPECT_FALSE(tour.commands.empty());
}

}  // namespace
