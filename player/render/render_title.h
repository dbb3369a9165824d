// render_title.h: the title `render` runs the library in: a title file that only registers the
// full-screen picture call, in a private folder of its own that lives as long as this object.
#pragma once

#include <filesystem>
#include <string>

namespace player {

class RenderTitle {
public:
    // Writes the title; Ok() says whether it could, Error() why not.
    RenderTitle();
    ~RenderTitle();
    RenderTitle(const RenderTitle&) = delete;
    RenderTitle& operator=(const RenderTitle&) = delete;

    bool Ok() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }
    const std::filesystem::path& Folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
    std::string m_error;
};

}  // namespace player
