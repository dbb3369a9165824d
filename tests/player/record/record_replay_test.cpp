// record_replay_test.cpp: a person's play in a real window on a virtual X display (Xvfb), driven
// by xdotool and recorded with --record, replayed headless from the recording: the same events
// in the same order (their moments aside: the window runs on the real clock) and the same
// screens, the exit question drawn and answered in both.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/png_image.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

using testsupport::ReadFile;

// The log's lines without their moments.
std::vector<std::string> EventsWithoutTimes(const fs::path& log) {
    std::vector<std::string> lines;
    std::ifstream in(log);
    const std::regex moment(R"(^\{"t":[0-9]+,)");
    for (std::string line; std::getline(in, line);) lines.push_back(std::regex_replace(line, moment, "{"));
    return lines;
}

// Waits (at most a minute) until the log being written holds `pattern`, a grep -E expression.
std::string AwaitEvent(const fs::path& log, const std::string& pattern) {
    return "for i in $(seq 1200); do grep -qE '" + pattern + "' " + log.string() +
           " 2>/dev/null && break; sleep 0.05; done; sleep 0.3\n";
}

TEST(RecordReplay, AReplayOfARecordedPersonDoesWhatTheyDidAndShowsWhatTheySaw) {
    ASSERT_EQ(std::system("command -v xvfb-run > /dev/null && command -v xdotool > /dev/null"), 0)
        << "xvfb-run or xdotool is missing (tools/install-deps)";
    testsupport::TempFolder folder;
    const fs::path recording = folder / "played.scn";
    const fs::path window = folder / "window";
    const fs::path log = window / "events.jsonl";
    // The welcome page, the Stars page from the bar, a capture, back with F2 and a right click
    // on the page, then Exit and Yes in the drawn question (the box, centred on the 640 x 480
    // screen, has Yes at (272, 272)).
    const fs::path script = folder.Write(
        "play.sh",
        "env SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=" + std::string(KORIVAN_TEST_DATA) +
            "/../support/lsan_suppressions.txt " + std::string(KORIVAN_PLAYER) + " --record " + recording.string() +
            " --scale 1 --out " + window.string() + " > /dev/null &\n" + "player=$!\n" +
            "w=$(xdotool search --sync --classname korivan-player | head -1)\n" +
            AwaitEvent(log, R"("op":"show".*"template":1009)") +
            "xdotool mousemove --window \"$w\" 47 462 click 1\n" +
            AwaitEvent(log, R"("op":"show".*"template":1007)") + "xdotool mousemove --window \"$w\" 300 100\n" +
            "xdotool key --window \"$w\" F12\n" + "for i in $(seq 600); do [ -f " + (window / "screenshot-001.png").string() +
            " ] && break; sleep 0.05; done\n" + "xdotool key --window \"$w\" F2\n" +
            AwaitEvent(log, R"("op":"destroy".*"template":1007)") +
            "xdotool mousemove --window \"$w\" 320 200 click 3\n" + "sleep 0.3\n" +
            "xdotool mousemove --window \"$w\" 593 462 click 1\n" +
            AwaitEvent(log, R"("op":"show".*"class":"#32770","template":null)") +
            "xdotool mousemove --window \"$w\" 272 272 click 1\n" + "wait $player\n");
    ASSERT_EQ(std::system(("timeout 180 xvfb-run -a -s '-screen 0 1024x768x24' sh " + script.string()).c_str()), 0);

    const std::string recorded = ReadFile(recording);
    for (const char* line : {"\nstart\n", "\npress 47 462\n", "\nscreenshot screenshot-001.png\n", "\nkey f2\n",
                             "\nrpress 320 200\n", "\nanswer yes after "})
        EXPECT_NE(recorded.find(line), std::string::npos) << "no \"" << line << "\" in the recording:\n" << recorded;

    const fs::path replay = folder / "replay";
    ASSERT_EQ(std::system((std::string(KORIVAN_PLAYER) + " --scenario " + recording.string() + " --out " +
                           replay.string() + " > /dev/null")
                              .c_str()),
              0);
    const std::vector<std::string> played = EventsWithoutTimes(log);
    const std::vector<std::string> replayed = EventsWithoutTimes(replay / "events.jsonl");
    EXPECT_GT(played.size(), 50u);
    EXPECT_EQ(played, replayed);

    testsupport::RgbImage seen;
    testsupport::RgbImage shown;
    ASSERT_TRUE(testsupport::ReadPngAsRgb(window / "screenshot-001.png", seen));
    ASSERT_TRUE(testsupport::ReadPngAsRgb(replay / "screenshot-001.png", shown));
    EXPECT_TRUE(seen.rgb == shown.rgb) << "the replay's screen differs from what the person saw";
}

}  // namespace
