// output_folder.cpp: files made beneath a held folder with openat, O_NOFOLLOW at every step.
#include "player/run/output_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace player {

namespace {

std::string Reason(const std::string& what) { return what + ": " + std::strerror(errno); }

// The folder `name` inside `parent`, made when missing; -1 when it cannot be had or is a link.
int OpenSubfolder(int parent, const std::string& name) {
    if (mkdirat(parent, name.c_str(), 0755) != 0 && errno != EEXIST) return -1;
    return openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// A regular file `name` in `folder`, emptied; -1 otherwise. O_NONBLOCK keeps a FIFO's open from
// waiting for a reader; it is cleared again for the writing.
int OpenRegularFile(int folder, const std::string& name, std::string& error) {
    int file = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (file < 0) {
        error = Reason(name);
        return -1;
    }
    struct stat info {};
    if (fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = name + " is not a regular file";
        close(file);
        return -1;
    }
    if (fcntl(file, F_SETFL, 0) != 0 || ftruncate(file, 0) != 0) {
        error = Reason(name);
        close(file);
        return -1;
    }
    return file;
}

constexpr int MAX_NUMBERED = 999;

std::string Numbered(std::string_view stem, int number, std::string_view extension) {
    std::string digits = std::to_string(number);
    return std::string(stem) + "-" + std::string(3 - std::min<std::size_t>(3, digits.size()), '0') + digits +
           std::string(extension);
}

}  // namespace

std::unique_ptr<OutputFolder> OutputFolder::Open(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) {
        error = "cannot make the output folder " + path.string() + ": " + ec.message();
        return nullptr;
    }
    int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        error = Reason("cannot open the output folder " + path.string());
        return nullptr;
    }
    return std::unique_ptr<OutputFolder>(new OutputFolder(path, descriptor));
}

OutputFolder::~OutputFolder() { close(m_descriptor); }

// O_EXCL: a name already taken, by a file, a FIFO or a link (even one pointing nowhere), is
// passed over, never opened.
std::FILE* OutputFolder::CreateNumbered(std::string_view stem, std::string_view extension, std::filesystem::path& made,
                                        std::string& error) const {
    for (int number = 1; number <= MAX_NUMBERED; ++number) {
        std::string name = Numbered(stem, number, extension);
        int file = openat(m_descriptor, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (file < 0 && errno == EEXIST) continue;
        if (file < 0) {
            error = Reason(name);
            return nullptr;
        }
        std::FILE* stream = fdopen(file, "wb");
        if (stream == nullptr) {
            error = Reason(name);
            close(file);
            return nullptr;
        }
        made = m_path / name;
        return stream;
    }
    error = Numbered(stem, MAX_NUMBERED, extension) + " and every number before it are taken";
    return nullptr;
}

std::FILE* OutputFolder::Create(const std::filesystem::path& relative, std::string& error) const {
    std::vector<std::string> names;
    for (const std::filesystem::path& part : relative) {
        if (part.empty() || part == ".") continue;
        if (part == ".." || part.is_absolute() || part == "/") {
            error = relative.string() + " is not a name inside the output folder";
            return nullptr;
        }
        names.push_back(part.string());
    }
    if (names.empty()) {
        error = "no file name given";
        return nullptr;
    }
    int folder = dup(m_descriptor);
    for (std::size_t i = 0; folder >= 0 && i + 1 < names.size(); ++i) {
        int next = OpenSubfolder(folder, names[i]);
        if (next < 0) error = Reason(names[i] + " (a folder of " + relative.string() + ")");
        close(folder);
        folder = next;
    }
    if (folder < 0) {
        if (error.empty()) error = Reason(relative.string());
        return nullptr;
    }
    int file = OpenRegularFile(folder, names.back(), error);
    close(folder);
    if (file < 0) return nullptr;
    std::FILE* stream = fdopen(file, "wb");
    if (stream == nullptr) {
        error = Reason(relative.string());
        close(file);
    }
    return stream;
}

bool OutputFolder::Write(const std::filesystem::path& relative, std::string_view bytes, std::string& error) const {
    std::FILE* file = Create(relative, error);
    if (file == nullptr) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !written) {
        error = Reason(relative.string());
        return false;
    }
    return true;
}

}  // namespace player
