// window_mode_test.cpp: the player in a real window, on a virtual X display (Xvfb): the same
// scenario, with a scripted click, shows in the window what it shows headless; and a message box
// drawn in the window and answered by a click on the display (xdotool) leaves the page whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/png_image.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* SCENARIO =
    "start\n"
    "macro JumpId(`stars')\n"
    "wait 300\n"
    "click 150 140\n"
    "wait 300\n"
    "screenshot shot.png\n"
    "quit\n";

// The exit question over the stars page: headless it takes its queued answer unseen; in the
// window it is drawn and waits for a person.
constexpr const char* EXIT_QUESTION =
    "start\n"
    "macro JumpId(`stars')\n"
    "wait 300\n"
    "%ANSWER%"
    "key alt+f4\n"
    "wait 300\n"
    "screenshot shot.png\n"
    "quit\n";

std::string ExitQuestion(const std::string& answer) {
    std::string text = EXIT_QUESTION;
    text.replace(text.find("%ANSWER%"), 8, answer);
    return text;
}

// D-Bus under SDL keeps memory until the process is gone: suppressed by library, so the leak
// check still covers the player's own.
std::string LeakSuppressions() {
    return "LSAN_OPTIONS=suppressions=" + std::string(KORIVAN_TEST_DATA) + "/../support/lsan_suppressions.txt ";
}

int RunPlayer(const std::string& arguments) {
    std::string command = std::string(KORIVAN_PLAYER) + " " + arguments + " > /dev/null";
    return std::system(command.c_str());
}

TEST(WindowMode, TheWindowShowsWhatTheHeadlessRunShows) {
    ASSERT_EQ(std::system("command -v xvfb-run > /dev/null"), 0) << "xvfb-run is missing (tools/install-deps)";
    testsupport::TempFolder folder;
    fs::path scenario = folder.Write("click.scn", SCENARIO);
    std::string common = "--scenario " + scenario.string() + " --out ";

    ASSERT_EQ(RunPlayer(common + (folder / "headless").string()), 0);
    std::string windowed = "xvfb-run -a -s '-screen 0 1024x768x24' env SDL_AUDIODRIVER=dummy " + LeakSuppressions() +
                           std::string(KORIVAN_PLAYER) + " --window --scale 1 " + common +
                           (folder / "window").string() + " > /dev/null";
    ASSERT_EQ(std::system(windowed.c_str()), 0);

    testsupport::RgbImage headless;
    testsupport::RgbImage window;
    ASSERT_TRUE(testsupport::ReadPngAsRgb(folder / "headless" / "shot.png", headless));
    ASSERT_TRUE(testsupport::ReadPngAsRgb(folder / "window" / "shot.png", window));
    EXPECT_EQ(window.width, 640);
    EXPECT_EQ(window.height, 480);
    EXPECT_TRUE(window.rgb == headless.rgb) << "the window's picture differs from the headless one";
}

TEST(WindowMode, APageCoveredByADrawnMessageBoxComesBackWholeWhenItIsAnswered) {
    ASSERT_EQ(std::system("command -v xvfb-run > /dev/null && command -v xdotool > /dev/null"), 0)
        << "xvfb-run or xdotool is missing (tools/install-deps)";
    testsupport::TempFolder folder;
    fs::path headlessScenario = folder.Write("answered.scn", ExitQuestion("answer no\n"));
    fs::path windowScenario = folder.Write("drawn.scn", ExitQuestion(""));
    ASSERT_EQ(RunPlayer("--scenario " + headlessScenario.string() + " --out " + (folder / "headless").string()), 0);

    // Once the box is shown (its window's line in the log, written as it goes), a click on its No
    // button: the box, centred on the 640 x 480 screen, has it at (368, 272).
    fs::path out = folder / "window";
    fs::path script = folder.Write(
        "answer-by-click.sh",
        "env SDL_AUDIODRIVER=dummy " + LeakSuppressions() + std::string(KORIVAN_PLAYER) +
            " --window --scale 1 --scenario " + windowScenario.string() + " --out " + out.string() +
            " > /dev/null &\n"
            "player=$!\n"
            "for i in $(seq 600); do\n"
            "  grep -q '\"op\":\"show\",\"hwnd\":[0-9]*,\"class\":\"#32770\",\"template\":null' " +
            (out / "events.jsonl").string() + " 2>/dev/null && break\n"
            "  sleep 0.05\n"
            "done\n"
            "sleep 0.5\n"
            "window=$(xdotool search --sync --classname korivan-player | head -1)\n"
            "xdotool mousemove --window \"$window\" 368 272 click 1\n"
            "wait $player\n");
    std::string windowed = "timeout 120 xvfb-run -a -s '-screen 0 1024x768x24' sh " + script.string();
    ASSERT_EQ(std::system(windowed.c_str()), 0);

    std::ifstream in(out / "events.jsonl");
    std::string log(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(log.find(R"("ev":"msgbox")"), std::string::npos);
    EXPECT_NE(log.find(R"("answer":"no")"), std::string::npos) << "the click did not answer the drawn box";

    testsupport::RgbImage headless;
    testsupport::RgbImage window;
    ASSERT_TRUE(testsupport::ReadPngAsRgb(folder / "headless" / "shot.png", headless));
    ASSERT_TRUE(testsupport::ReadPngAsRgb(out / "shot.png", window));
    EXPECT_TRUE(window.rgb == headless.rgb) << "the page after the box differs from the headless one";
}

// A display that is named but not there is said to be so, naming it (not "not set").
TEST(WindowMode, ADisplayThatCannotBeReachedIsNamed) {
    testsupport::CommandOutput run = testsupport::RunCommand("env -u WAYLAND_DISPLAY DISPLAY=:93 " + LeakSuppressions() +
                                                             std::string(KORIVAN_PLAYER) + " --window");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.text.find("korivan-player: cannot open a window: the display could not be reached (DISPLAY=:93)"),
              std::string::npos)
        << run.text;
}

}  // namespace
