// soak_test.cpp: the demo's tour run 200 times in one process, on the virtual clock, as hours of
// play would: after every run the title has given back all it took, and the process's resident
// memory does not grow from one hundred runs to the next.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "player/run/player_run.h"
#include "tests/support/temp_folder.h"

// The address sanitizer keeps freed memory in quarantine (up to 256 MB) to catch late uses; here
// that would read as growth, so this program frees at once. Its leak check still runs.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=0"; }

namespace player {
namespace {

namespace fs = std::filesystem;

constexpr int RUNS = 200;
constexpr int SETTLED = 100;                       // runs before memory is first measured
constexpr long GROWTH_ALLOWED_KB = 4 * 1024;       // allocator slack, far below a leak per run

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

std::string LastLine(const fs::path& path) {
    std::ifstream in(path);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    return last;
}

// The tour without its screenshots: what is soaked is the title, the library and the machine.
std::string TourWithoutScreenshots() {
    std::ifstream in(fs::path(KORIVAN_TEST_DATA) / ".." / ".." / "titles" / "starvale-demo" / "tour.scn");
    std::ostringstream kept;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("screenshot", 0) != 0) kept << line << "\n";
    }
    return kept.str();
}

TEST(Soak, TwoHundredToursGiveBackAllTheyTookAndKeepTheirMemory) {
    testsupport::TempFolder folder;
    PlayerOptions options;
    options.scenario = folder.Write("tour.scn", TourWithoutScreenshots());
    options.out = folder / "out";
    long settled = 0;
    for (int run = 1; run <= RUNS; ++run) {
        std::ostringstream out, err;
        ASSERT_EQ(RunPlayer(options, out, err), 0) << "run " << run << ": " << err.str();
        std::string held = LastLine(options.out / "events.jsonl");
        ASSERT_NE(held.find(R"("ev":"held","globalBlocks":0,"gdiObjects":0,"atoms":0,"cursors":0,"timers":0,)"
                            R"("windows":0,"files":0,"mciDevices":0})"),
                  std::string::npos)
            << "run " << run << ": " << held;
        if (run == SETTLED) settled = ResidentKb();
    }
    long grown = ResidentKb() - settled;
    EXPECT_LT(grown, GROWTH_ALLOWED_KB) << "resident memory grew by " << grown << " KB over " << RUNS - SETTLED << " runs";
}

}  // namespace
}  // namespace player
