// title_location.cpp: the demo title beside the program, as installed or as the build lays it out.
#include "player/run/title_location.h"

#include <string>
#include <system_error>

#include "platform/base/upper_case.h"

namespace player {

namespace {

namespace fs = std::filesystem;

// Finds a title file by scanning a folder's entries, and the demo title by a path relative to the
// running executable, which Linux names through /proc/self/exe. The demo folder counts as found
// only when that same scan finds a title file in it.
fs::path ProgramFolder() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self.parent_path();
}

}  // namespace

std::optional<fs::path> TitleFileIn(const fs::path& folder) {
    std::error_code ec;
    // A missing folder sets ec and yields an empty range, so the answer is nullopt, not an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) &&
            platform::base::EqualsIgnoringAsciiCase(entry.path().filename().string(), "title.kvt")) {
            return entry.path();
        }
    }
    return std::nullopt;
}

std::optional<fs::path> DemoTitleFolder() {
    fs::path beside = ProgramFolder() / ".." / "share" / "korivan" / "titles" / "starvale-demo";
    if (TitleFileIn(beside)) return beside.lexically_normal();
    return std::nullopt;
}

}  // namespace player
