// regular_file.cpp: opened without waiting (O_NONBLOCK), looked at with fstat before any read.
#include "player/run/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace player {

// Opens the path first and judges the resulting descriptor, not the name, so the checks and the
// read concern the same file even if the path is replaced meanwhile. Only a regular file within
// the limit gets its text sized and filled by a single read.
bool ReadRegularFile(const std::filesystem::path& path, std::uintmax_t limit, std::string& text, std::string& why,
                     FinalLink link) {
    const int noFollow = link == FinalLink::Refused ? O_NOFOLLOW : 0;
    int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | noFollow);
    if (file < 0) {
        why = errno == ELOOP && noFollow != 0 ? "it is a symbolic link" : std::strerror(errno);
        return false;
    }
    struct stat info {};
    bool ok = fstat(file, &info) == 0;
    if (!ok) why = std::strerror(errno);
    if (ok && S_ISDIR(info.st_mode)) why = "it is a folder";
    else if (ok && !S_ISREG(info.st_mode)) why = "it is not a regular file";
    else if (ok && static_cast<std::uintmax_t>(info.st_size) > limit)
        why = "it is larger than " + std::to_string(limit) + " bytes";
    // The checks above report through `why`, so the caller must pass it in empty: leftover text
    // would refuse a good file.
    ok = ok && why.empty();
    if (ok) {
        text.resize(static_cast<std::size_t>(info.st_size));
        ssize_t got = read(file, text.data(), text.size());
        ok = got == static_cast<ssize_t>(text.size());
        if (!ok) why = got < 0 ? std::strerror(errno) : "it changed while it was read";
    }
    close(file);
    return ok;
}

}  // namespace player
