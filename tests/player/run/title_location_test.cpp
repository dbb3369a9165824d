// title_location_test.cpp: without --title the player plays the demo title beside itself, in
// ../share/korivan/titles/starvale-demo, and looks nowhere else: a copy of the program with no
// title beside it finds none, wherever it was built.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/run_command.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

testsupport::CommandOutput RunCopy(const testsupport::TempFolder& folder) {
    fs::path out = folder / "out";
    fs::path scenario = folder.Write("quit.scn", "start\nquit\n");
    return testsupport::RunCommand(testsupport::ShellWord((folder / "bin/korivan-player").string()) +
                                   " --scenario " + testsupport::ShellWord(scenario.string()) + " --out " +
                                   testsupport::ShellWord(out.string()));
}

TEST(TitleLocation, TheDemoTitleIsFoundBesideTheProgramAndNowhereElse) {
    testsupport::TempFolder folder;
    folder.MakeFolder("bin");
    fs::copy_file(KORIVAN_PLAYER, folder / "bin/korivan-player");

    testsupport::CommandOutput alone = RunCopy(folder);
    EXPECT_EQ(alone.status, 2) << alone.text;
    EXPECT_NE(alone.text.find("the demo title is not installed"), std::string::npos) << alone.text;

    folder.Write("share/korivan/titles/starvale-demo/TITLE.KVT", "[title]\ncaption = Beside\n");
    testsupport::CommandOutput beside = RunCopy(folder);
    EXPECT_EQ(beside.status, 0) << beside.text;
    std::string expected = "ran " + (folder / "share/korivan/titles/starvale-demo").string() + " with";
    EXPECT_NE(beside.text.find(expected), std::string::npos) << beside.text;
}

}  // namespace
