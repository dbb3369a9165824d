// output_folder.h: the run's output folder (screenshots, events.jsonl), held open for the run.
// Every file the run writes is made beneath the held folder, one name at a time, and no symbolic
// link is followed on the way: a link planted in the folder (or a file name that is one) is
// refused rather than written through, so nothing the run writes lands outside the folder. Only
// regular files are written: a FIFO or a device of that name is refused, never waited on.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace player {

class OutputFolder {
public:
    // Makes the folder (and its parents) if needed and holds it open; nullptr with the reason.
    static std::unique_ptr<OutputFolder> Open(const std::filesystem::path& path, std::string& error);
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // Makes (or empties) the file `relative` (relative, without "..") beneath the folder, making
    // the folders of its name; the open file for writing, or nullptr with the reason.
    std::FILE* Create(const std::filesystem::path& relative, std::string& error) const;
    // Makes `relative` as Create does and writes `bytes` into it; false with the reason.
    bool Write(const std::filesystem::path& relative, std::string_view bytes, std::string& error) const;
    // Makes the first of STEM-001EXTENSION, STEM-002EXTENSION... (up to 999) that nothing in the
    // folder is named yet, leaving every file there as it is; the open file for writing, with its
    // path in `made`, or nullptr with the reason.
    std::FILE* CreateNumbered(std::string_view stem, std::string_view extension, std::filesystem::path& made,
                              std::string& error) const;

private:
    OutputFolder(std::filesystem::path path, int descriptor) : m_path(std::move(path)), m_descriptor(descriptor) {}

    std::filesystem::path m_path;
    int m_descriptor;
};

}  // namespace player
