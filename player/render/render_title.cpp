// render_title.cpp: a folder made with mkdtemp, so that no other user or run shares it, and
// removed with everything in it.
#include "player/render/render_title.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

namespace player {

namespace {

constexpr char TITLE_TEXT[] =
    "# The title korivan-player render runs its picture in.\n"
    "[title]\n"
    "caption = KORIVAN picture render\n"
    "[config]\n"
    "RegisterRoutine(\"KORIVAN\", \"DFSB\", \"u=uSS\")\n";

}  // namespace

RenderTitle::RenderTitle() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "korivan-render-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (ec || mkdtemp(name.data()) == nullptr) {
        m_error = "cannot make a folder for the render title: " + std::string(std::strerror(errno));
        return;
    }
    m_folder = name.data();
    std::ofstream title(m_folder / "TITLE.KVT", std::ios::binary);
    title << TITLE_TEXT;
    if (!title.flush()) m_error = "cannot write the render title in " + m_folder.string();
}

RenderTitle::~RenderTitle() {
    std::error_code ec;
    if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ec);
}

}  // namespace player
