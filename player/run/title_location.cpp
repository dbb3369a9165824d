// title_location.cpp: looking beside the program first, so an installed player finds its own copy.
#include "player/run/title_location.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace player {

namespace {

namespace fs = std::filesystem;

fs::path ProgramFolder() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self.parent_path();
}

bool SameNameIgnoringCase(std::string a, std::string b) {
    auto lower = [](std::string& s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    };
    lower(a);
    lower(b);
    return a == b;
}

}  // namespace

bool HoldsTitle(const fs::path& folder) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && SameNameIgnoringCase(entry.path().filename().string(), "title.kvt")) return true;
    }
    return false;
}

std::optional<fs::path> DemoTitleFolder() {
    fs::path installed = ProgramFolder() / ".." / "share" / "korivan" / "titles" / "starvale-demo";
    if (HoldsTitle(installed)) return installed.lexically_normal();
    fs::path source = fs::path(KORIVAN_SOURCE_DIR) / "titles" / "starvale-demo";
    if (HoldsTitle(source)) return source;
    return std::nullopt;
}

}  // namespace player
