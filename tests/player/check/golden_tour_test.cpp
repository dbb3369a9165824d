// golden_tour_test.cpp: the demo title's tour, checked against the run kept in tests/golden/
// (tools/regenerate-golden, `make golden`, writes it): every screenshot pixel for pixel and
// every event, nothing tolerated or ignored. It runs in an empty folder of its own, drive C:.
#include <gtest/gtest.h>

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

}  // namespace
