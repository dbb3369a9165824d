// window_mode_test.cpp: the player in a real window, on a virtual X display (Xvfb): the same
// scenario, with a scripted click, shows in the window what it shows headless.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/png_image.h"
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
    // The X11 and D-Bus libraries under SDL keep some memory until the process is gone, which a
    // leak checker would count against the player; the headless runs check the player's own.
    std::string windowed = "xvfb-run -a -s '-screen 0 1024x768x24' env SDL_AUDIODRIVER=dummy "
                           "ASAN_OPTIONS=detect_leaks=0 " +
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

}  // namespace
