// run_output.h: reading back what a run left in its output folder (--out): the event log as its
// lines, and which screenshots are there. Either folder may be anyone's, so files are read only
// when they are regular files of a bounded size, and no link is followed while looking round.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace player {

// Far more than the log of any tour; a file larger than this is not a run's log.
constexpr std::uintmax_t MAX_EVENT_LOG_BYTES = std::uintmax_t{64} << 20;
// A 4096 x 4096 screenshot stored without any compression at all still fits.
constexpr std::uintmax_t MAX_SCREENSHOT_BYTES = std::uintmax_t{64} << 20;

struct EventLogFile {
    std::string bytes;               // the file as it stands
    std::vector<std::string> lines;  // its lines, without their newlines
};

// The events.jsonl in `folder`, not a link; false with why.
bool ReadEventLog(const std::filesystem::path& folder, EventLogFile& log, std::string& why);

// Every regular file named *.png beneath `folder` (links passed over, not followed), relative
// to it, sorted.
std::vector<std::filesystem::path> ScreenshotsIn(const std::filesystem::path& folder);

}  // namespace player
