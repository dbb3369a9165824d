// font_files.cpp: a walk of the font folders, with error codes throughout (the platform builds
// without exceptions, so no throwing filesystem call is used).
#include "platform/gdi/font_files.h"

#include <system_error>

namespace platform::gdi {

std::vector<std::filesystem::path> StandardFontFolders() { return {"/usr/share/fonts", "/usr/local/share/fonts"}; }

namespace {

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0 &&
           (text.size() == tail.size() || text[text.size() - tail.size() - 1] == '/');
}

}  // namespace

std::map<std::string, std::filesystem::path> FindFontFiles(const std::vector<std::filesystem::path>& folders,
                                                           const std::vector<std::string>& tails) {
    std::map<std::string, std::filesystem::path> found;
    for (const auto& folder : folders) {
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec)) continue;
        std::filesystem::recursive_directory_iterator it(
            folder, std::filesystem::directory_options::skip_permission_denied, ec);
        std::filesystem::recursive_directory_iterator end;
        while (!ec && it != end) {
            std::error_code fileEc;
            if (it->is_regular_file(fileEc)) {
                std::string path = it->path().generic_string();
                for (const auto& tail : tails) {
                    if (found.count(tail) == 0 && EndsWith(path, tail)) found.emplace(tail, it->path());
                }
            }
            it.increment(ec);
        }
        if (found.size() == tails.size()) break;
    }
    return found;
}

}  // namespace platform::gdi
