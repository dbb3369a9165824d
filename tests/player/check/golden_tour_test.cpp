// golden_tour_test.cpp: the demo title's tour, checked against the run kept in tests/golden/
// (tools/regenerate-golden, `make golden`, writes it): every screenshot pixel for pixel and
// every event, nothing tolerated or ignored. It runs in an empty folder of its own, drive C:.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/run_command.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(GoldenTour, TheDemoTourShowsAndLogsWhatItsGoldenRunDid) {
    testsupport::TempFolder folder;
    const std::string golden = std::string(KORIVAN_TEST_DATA) + "/../golden";
    testsupport::CommandOutput check =
        testsupport::RunCommand("cd " + testsupport::ShellWord(folder.Path().string()) + " && " + KORIVAN_PLAYER +
                                " check --expect=" + testsupport::ShellWord(golden) + " --out=checked");
    EXPECT_EQ(check.status, 0) << check.text << "\nThe report: " << (folder / "checked/report.html").string()
                               << " (kept only while the test runs; regenerate the golden run with make golden when "
                                  "the change was meant)";
    EXPECT_NE(check.text.find("korivan-player check: everything matches: 33 screenshots"), std::string::npos)
        << check.text;
}

// What would make the golden run this machine's only: a folder of it, or any host path at all
// (a text starting with '/': the title's files are named by their DOS paths).
TEST(GoldenTour, ItsLogNamesNothingOfTheMachineItWasMadeOn) {
    const std::filesystem::path golden = std::filesystem::path(KORIVAN_TEST_DATA) / ".." / "golden";
    std::ifstream in(golden / "events.jsonl", std::ios::binary);
    const std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(log.empty());
    const char* home = std::getenv("HOME");
    for (const std::string& part : {std::filesystem::canonical(golden / ".." / "..").string(), std::string("/tmp/"),
                                    std::string(home != nullptr ? home : "/root") + "/", std::string(":\"/"),
                                    std::string("[\"/"), std::string(",\"/")}) {
        EXPECT_EQ(log.find(part), std::string::npos) << part;
    }
}

}  // namespace
