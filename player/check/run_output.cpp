// run_output.cpp: the log through the player's one reader of regular files; the folder walked
// without following links, whatever it cannot open passed over.
#include "player/check/run_output.h"

#include <algorithm>
#include <system_error>

#include "player/run/regular_file.h"
#include "player/scenario/scenario.h"

namespace player {

namespace fs = std::filesystem;

bool ReadEventLog(const fs::path& folder, EventLogFile& log, std::string& why) {
    if (!ReadRegularFile(folder / EVENT_LOG_NAME, MAX_EVENT_LOG_BYTES, log.bytes, why, FinalLink::Refused))
        return false;
    log.lines.clear();
    // A last line without a newline still counts, and a newline at the end adds no empty line:
    // "a\nb" and "a\nb\n" both give a, b. An empty line in between is kept.
    for (std::size_t at = 0; at < log.bytes.size();) {
        std::size_t end = log.bytes.find('\n', at);
        if (end == std::string::npos) end = log.bytes.size();
        log.lines.push_back(log.bytes.substr(at, end - at));
        at = end + 1;
    }
    return true;
}

std::vector<fs::path> ScreenshotsIn(const fs::path& folder) {
    std::vector<fs::path> names;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list; an error further on ends the walk with
    // the names found so far.
    fs::recursive_directory_iterator walk(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && walk != fs::recursive_directory_iterator(); walk.increment(ec)) {
        const fs::directory_entry& entry = *walk;
        std::error_code statError;
        // The link test is needed because is_regular_file follows a link and would answer for its
        // target.
        if (entry.is_symlink(statError) || !entry.is_regular_file(statError)) continue;
        if (entry.path().extension() != ".png") continue;
        names.push_back(entry.path().lexically_relative(folder).lexically_normal());
    }
    // The order in which a directory is walked is unspecified, so sorting keeps the report's order
    // steady.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace player
