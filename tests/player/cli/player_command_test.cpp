// player_command_test.cpp: korivan-player as a person calls it: its exit statuses and what it
// prints for --help, --version and a mistake on the command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_command.h"
#include "tests/support/temp_folder.h"

namespace {

using Output = testsupport::CommandOutput;

// The player with `arguments`, after `environment` (an env command or nothing).
Output Call(const std::string& arguments, const std::string& environment = "") {
    return testsupport::RunCommand(environment + " " + std::string(KORIVAN_PLAYER) + " " + arguments);
}

TEST(PlayerCommand, HelpListsEveryOptionAndScenarioCommand) {
    Output help = Call("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* word : {"--title", "--scenario", "--out", "--window", "--scale", "--display", "--fonts",
                             "--wave-devices", "--video", "--windows-dir", "--drive", "--answer", "render",
                             "second-instance", "secondary", "macro-in", "click-item", "rclick-item", "drag",
                             "screenshot-at", "wait", "quit", "check", "--expect", "--tolerance-channel",
                             "--tolerance-pixels", "--ignore-field"})
        EXPECT_NE(help.text.find(word), std::string::npos) << word;
}

TEST(PlayerCommand, VersionAndMistakes) {
    Output version = Call("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.text.rfind("korivan-player ", 0), 0u) << version.text;

    Output mistake = Call("--display vga");
    EXPECT_EQ(mistake.status, 2);
    EXPECT_NE(mistake.text.find("--display takes palette, truecolor or 16"), std::string::npos) << mistake.text;
}

constexpr const char* TRY_HELP = "Try 'korivan-player --help' for more information.\n";

// `text` with each {DIR} the folder's path.
std::string InFolder(std::string text, const testsupport::TempFolder& folder) {
    for (std::size_t at; (at = text.find("{DIR}")) != std::string::npos;) text.replace(at, 5, folder.Path().string());
    return text;
}

// What a person sees for each kind of call: the status and the whole output (or, where it holds
// a path, a version or a summary, what it holds). {DIR} is a folder holding a scenario that only
// starts the title (start.scn), one meeting an error (bogus.scn), a title with a mistake on its
// fifth line (bad/) and a fontconfig configuration that knows no fonts (no-fonts.conf).
TEST(PlayerCommand, StatusesAndMessages) {
    testsupport::TempFolder folder;
    folder.Write("start.scn", "start\nquit\n");
    folder.Write("bogus.scn", "start\nmacro Bogus(1)\nmacro Bogus(2)\n");
    folder.Write("bad/TITLE.KVT", "[title]\ncaption = Bad\n\n[topic a]\nBogus(1\n");
    folder.Write("no-fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    const struct {
        const char* environment;
        const char* arguments;
        int status;
        std::string exactly;  // the whole output, when not empty
        std::vector<std::string> holds;
    } cases[] = {
        {"", "--bogus", 2, std::string("korivan-player: unrecognized option '--bogus'\n") + TRY_HELP, {}},
        {"", "--title", 2, std::string("korivan-player: option '--title' requires an argument\n") + TRY_HELP, {}},
        {"", "--window=yes", 2, std::string("korivan-player: option '--window' doesn't allow an argument\n") + TRY_HELP, {}},
        {"", "--display=vga", 2,
         std::string("korivan-player: --display takes palette, truecolor or 16, not 'vga'\n") + TRY_HELP, {}},
        {"", "a b", 2, std::string("korivan-player: extra operand 'b' (the title folder is given already)\n") + TRY_HELP, {}},
        {"", "render", 2,
         std::string("korivan-player: render needs a picture: korivan-player render PICTURE -o OUT.png\n") + TRY_HELP, {}},
        {"", "-V", 0, "", {"korivan-player ", "\nCopyright (C) The KORIVAN developers. Released under the MIT licence.\n"}},
        {"", "-h", 0, "", {"korivan-player - ", "\nUsage: korivan-player [OPTION]... [DIR]\n"}},
        {"", "{DIR}/bad --scenario={DIR}/start.scn --out={DIR}/out", 2,
         "korivan-player: {DIR}/bad/TITLE.KVT:5: bad macro: column 8: missing ')' of Bogus\n", {}},
        {"", "--drive=E={DIR}/nowhere --scenario={DIR}/start.scn --out={DIR}/out", 2,
         "korivan-player: --drive E={DIR}/nowhere: no such folder\n", {}},
        {"", "--strict --scenario={DIR}/bogus.scn --out={DIR}/out", 1, "",
         {"  1 error:\n", "korivan-player: --strict: the run stopped at its first error: macro not run: unknown macro Bogus: Bogus(1)\n"}},
        {"", "--scenario={DIR}/bogus.scn --out={DIR}/out", 0, "", {"  2 errors:\n"}},
        {"FONTCONFIG_FILE={DIR}/no-fonts.conf", "--scenario={DIR}/start.scn --out={DIR}/out", 1, "",
         {"korivan-player: no usable font: ", "sudo apt-get install fonts-dejavu-core"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        Output run = Call(InFolder(c.arguments, folder), InFolder(std::string("env ") + c.environment, folder));
        EXPECT_EQ(run.status, c.status);
        if (!c.exactly.empty()) {
            EXPECT_EQ(run.text, InFolder(c.exactly, folder));
        }
        for (const std::string& part : c.holds) EXPECT_NE(run.text.find(part), std::string::npos) << run.text;
    }
}

// As ScummVM and DOSBox take a game's folder: the title folder as an operand, options written
// --name=value around it.
TEST(PlayerCommand, PlaysATitleFolderGivenAsAnOperand) {
    testsupport::TempFolder folder;
    std::filesystem::path title = std::filesystem::path(KORIVAN_TEST_DATA) / ".." / ".." / "titles" / "starvale-demo";
    std::filesystem::path scenario = folder.Write("short.scn", "start\nquit\n");
    Output run = Call("--scenario=" + scenario.string() + " " + title.string() + " --out=" + (folder / "out").string());
    EXPECT_EQ(run.status, 0) << run.text;
    EXPECT_NE(run.text.find("ran " + title.string() + " with " + scenario.string()), std::string::npos) << run.text;
    EXPECT_TRUE(std::filesystem::exists(folder / "out" / "events.jsonl"));
}

TEST(PlayerCommand, AWindowWithoutADisplayIsAFailureNotAnInvisibleWindow) {
    Output run = Call("--window", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.text.find("cannot open a window: no display"), std::string::npos) << run.text;
}

}  // namespace
