// stop_signals_test.cpp: SIGINT and SIGTERM end a run cleanly, headless and in a window on a
// virtual X display (Xvfb), even while the title's exit question waits for a person: the status
// is 128 + the signal, the log says which signal ended the run, and the log is whole to its last
// line, which counts what the title still held.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

using testsupport::ReadFile;

// A wait no run finishes: a thousand virtual days headless, a day of the real clock in a window.
std::string LongWaits(int days) {
    std::string waits;
    for (int i = 0; i < days; ++i) waits += "wait 86400000\n";
    return waits;
}

TEST(StopSignals, EndTheRunCleanlyHeadlessAndInAWindow) {
    ASSERT_EQ(std::system("command -v xvfb-run > /dev/null"), 0) << "xvfb-run is missing (tools/install-deps)";
    const std::string waiting = R"("ev":"note","text":"waiting")";
    // The exit question shown in the window, waiting for a person (message_box_window.h).
    const std::string asking = R"("op":"show","hwnd":[0-9]*,"class":"#32770","template":null)";
    const struct {
        const char* name;
        bool window;
        std::string scenario;
        std::string shownWhen;  // the log line (a grep pattern) after which the signal is sent
        const char* signal;
        int status;
    } cases[] = {
        {"headless, SIGINT", false, "start\nlog waiting\n" + LongWaits(1000), waiting, "INT", 130},
        {"headless, SIGTERM", false, "start\nlog waiting\n" + LongWaits(1000), waiting, "TERM", 143},
        {"a window, SIGTERM", true, "start\nlog waiting\n" + LongWaits(1), waiting, "TERM", 143},
        {"the exit question in a window, SIGINT", true, "start\nkey alt+f4\n" + LongWaits(1), asking, "INT", 130},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFolder folder;
        fs::path scenario = folder.Write("long.scn", c.scenario);
        fs::path out = folder / "out";
        fs::path log = out / "events.jsonl";
        std::string player = "env SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=" + std::string(KORIVAN_TEST_DATA) +
                             "/../support/lsan_suppressions.txt " + KORIVAN_PLAYER + (c.window ? " --window --scale 1" : "") +
                             " --scenario " + scenario.string() + " --out " + out.string();
        fs::path script = folder.Write(
            "stop.sh", player + " > " + (folder / "stdout").string() + " 2> " + (folder / "stderr").string() +
                           " &\n"
                           "player=$!\n"
                           "for i in $(seq 600); do\n"
                           "  grep -q '" + c.shownWhen + "' " + log.string() + " 2>/dev/null && break\n"
                           "  sleep 0.05\n"
                           "done\n"
                           "kill -" + c.signal + " $player\n"
                           "wait $player\n"
                           "echo $? > " + (folder / "status").string() + "\n");
        std::string command = "timeout 120 " +
                              std::string(c.window ? "xvfb-run -a -s '-screen 0 1024x768x24' " : "") + "sh " +
                              script.string();
        ASSERT_EQ(std::system(command.c_str()), 0);

        EXPECT_EQ(ReadFile(folder / "status"), std::to_string(c.status) + "\n") << ReadFile(folder / "stderr");
        EXPECT_NE(ReadFile(folder / "stderr").find(std::string("stopped by SIG") + c.signal), std::string::npos)
            << ReadFile(folder / "stderr");
        EXPECT_NE(ReadFile(folder / "stdout").find("korivan-player: ran "), std::string::npos) << "the summary";
        std::istringstream lines(ReadFile(log));
        int quits = 0;
        std::string last;
        for (std::string line; std::getline(lines, line); last = line) {
            EXPECT_EQ(line.rfind("{\"t\":", 0), 0u) << line;
            EXPECT_EQ(line.back(), '}') << line;
            if (line.find(std::string(R"("ev":"quit","signal":"SIG)") + c.signal + "\"}") != std::string::npos) ++quits;
        }
        EXPECT_EQ(quits, 1);
        EXPECT_NE(last.find(R"("ev":"held")"), std::string::npos) << "the log's last line: " << last;
    }
}

}  // namespace
