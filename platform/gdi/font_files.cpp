// font_files.cpp: fontconfig's folders, then one look for each wanted name in the folders whose
// path ends as its tail says, with error codes throughout (the platform builds without
// exceptions, so no throwing filesystem call is used).
#include "platform/gdi/font_files.h"

#include <fontconfig/fontconfig.h>

#include <string>
#include <system_error>

namespace platform::gdi {

namespace {

namespace fs = std::filesystem;

constexpr const char* SIZES[] = {"08", "10", "12", "14", "18", "24"};
constexpr const char* DPIS[] = {"100dpi", "75dpi"};

std::string StrikeTail(const char* dpi, bool bold, const char* size) {
    return std::string(dpi) + "/helv" + (bold ? "B" : "R") + size + ".pcf.gz";
}
const char* ScalableTail(bool bold) { return bold ? "dejavu/DejaVuSans-Bold.ttf" : "dejavu/DejaVuSans.ttf"; }

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0 &&
           (text.size() == tail.size() || text[text.size() - tail.size() - 1] == '/');
}

// The first regular file under `folders` whose path ends with `tail`; empty when none does.
fs::path FindFile(const std::vector<fs::path>& folders, const std::string& tail) {
    std::string name = fs::path(tail).filename().string();
    for (const fs::path& folder : folders) {
        fs::path candidate = folder / name;
        std::error_code ec;
        if (EndsWith(candidate.generic_string(), tail) && fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

std::vector<fs::path> AskFontconfig() {
    std::vector<fs::path> folders;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return folders;
    FcStrList* list = FcConfigGetFontDirs(config);
    while (FcChar8* folder = FcStrListNext(list)) folders.emplace_back(reinterpret_cast<const char*>(folder));
    FcStrListDone(list);
    FcConfigDestroy(config);
    return folders;
}

}  // namespace

bool FontCatalogue::Empty() const {
    return strikes[0].empty() && strikes[1].empty() && scalable[0].empty() && scalable[1].empty();
}

const std::vector<fs::path>& FontFolders() {
    static const std::vector<fs::path> folders = AskFontconfig();
    return folders;
}

FontCatalogue FindFontCatalogue(const std::vector<fs::path>& folders) {
    FontCatalogue catalogue;
    for (int bold = 0; bold < 2; ++bold) {
        for (const char* dpi : DPIS) {
            for (const char* size : SIZES) {
                fs::path file = FindFile(folders, StrikeTail(dpi, bold != 0, size));
                if (!file.empty()) catalogue.strikes[bold].push_back(file);
            }
        }
        catalogue.scalable[bold] = FindFile(folders, ScalableTail(bold != 0));
    }
    return catalogue;
}

}  // namespace platform::gdi
