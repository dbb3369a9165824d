// window_stage_test.cpp: the window as a person meets it, on a virtual X display (Xvfb): titled
// with what plays, at the largest whole scale that fits the screen unless told, saying at start
// how to leave and what F11 and F12 do, writing a screenshot at F12 into the output folder (past
// a name already taken there, never through a link), and keeping the sound libraries' noise off
// the terminal unless --verbose.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tests/support/file_bytes.h"
#include "tests/support/png_image.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

using testsupport::ReadFile;

TEST(WindowStage, AsAPersonMeetsIt) {
    ASSERT_EQ(std::system("command -v xvfb-run > /dev/null && command -v xdotool > /dev/null && "
                          "command -v xprop > /dev/null"),
              0)
        << "xvfb-run, xdotool or xprop is missing (tools/install-deps)";
    const struct {
        const char* screen;
        const char* arguments;
        const char* size;
        bool noisy;  // ALSA's own messages reach the terminal
    } cases[] = {
        {"1920x1080", "", "1280x960", false},
        {"1024x768", "", "640x480", false},
        {"1920x1080", "--scale=1", "640x480", false},
        {"1024x768", "--verbose", "640x480", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.arguments);
        testsupport::TempFolder folder;
        fs::path scenario = folder.Write("shown.scn", "start\nlog shown\nwait 86400000\n");
        fs::path out = folder.MakeFolder("out");
        fs::path kept = folder.Write("kept.png", "not to be overwritten");
        fs::create_symlink(kept, out / "screenshot-001.png");
        // ALSA told to read a configuration that is not there complains on every start.
        std::string player = "env SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=" + (folder / "none.conf").string() +
                             " LSAN_OPTIONS=suppressions=" + KORIVAN_TEST_DATA + "/../support/lsan_suppressions.txt:print_suppressions=0 " +
                             KORIVAN_PLAYER + " --window " + c.arguments + " --scenario " + scenario.string() +
                             " --out " + out.string();
        fs::path script = folder.Write(
            "meet.sh", player + " > " + (folder / "stdout").string() + " 2> " + (folder / "stderr").string() +
                           " &\n"
                           "player=$!\n"
                           "for i in $(seq 600); do\n"
                           "  grep -q '\"text\":\"shown\"' " + (out / "events.jsonl").string() + " 2>/dev/null && break\n"
                           "  sleep 0.05\n"
                           "done\n"
                           "window=$(xdotool search --sync --classname korivan-player | head -1)\n"
                           "xprop -id $window _NET_WM_NAME > " + (folder / "name").string() + "\n"
                           "xdotool getwindowgeometry $window | sed -n 's/.*Geometry: //p' > " +
                           (folder / "size").string() + "\n"
                           "xdotool key --window $window F12\n"
                           "for i in $(seq 600); do\n"
                           "  grep -q 'screenshot ' " + (folder / "stdout").string() + " && break\n"
                           "  sleep 0.05\n"
                           "done\n"
                           "kill -TERM $player\n"
                           "wait $player\n");
        std::string command = "timeout 120 xvfb-run -a -s '-screen 0 " + std::string(c.screen) + "x24' sh " +
                              script.string();
        ASSERT_EQ(std::system(command.c_str()) >> 8, 143) << ReadFile(folder / "stderr");

        EXPECT_EQ(ReadFile(folder / "name"),
                  "_NET_WM_NAME(UTF8_STRING) = \"Vellum & Quill StarVALE Demo \xE2\x80\x94 KORIVAN\"\n");
        EXPECT_EQ(ReadFile(folder / "size"), std::string(c.size) + "\n");
        std::string said = ReadFile(folder / "stdout");
        EXPECT_NE(said.find("korivan-player: playing Vellum & Quill StarVALE Demo in a window. To leave, close the "
                            "window (the title may ask first) or press Ctrl+C here.\n"
                            "  F11: full screen on and off; F12: a screenshot into " + out.string() + "/\n"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("korivan-player: screenshot " + (out / "screenshot-002.png").string() + "\n"),
                  std::string::npos)
            << said;
        testsupport::RgbImage shot;
        ASSERT_TRUE(testsupport::ReadPngAsRgb(out / "screenshot-002.png", shot));
        EXPECT_EQ(shot.width, 640);
        EXPECT_EQ(shot.height, 480);
        EXPECT_EQ(ReadFile(kept), "not to be overwritten");

        std::string stderrText = ReadFile(folder / "stderr");
        EXPECT_EQ(stderrText.find("ALSA lib") != std::string::npos, c.noisy) << stderrText;
        std::istringstream lines(stderrText);
        for (std::string line; !c.noisy && std::getline(lines, line);)
            EXPECT_EQ(line.rfind("korivan-player: ", 0), 0u) << "only the player speaks: " << line;
    }
}

}  // namespace
