// regular_file.h: reading a whole file the player was pointed at (a title file, a scenario, what
// an earlier run wrote), only when it is a regular file of at most a given size: a folder, a FIFO
// or a device such as /dev/zero is refused with the reason, never waited on or read without end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace player {

// Whether the file may be a symbolic link: a file of someone else's folder (what an earlier run
// left, handed on) is read only as itself, so that a link planted there cannot bring another file
// of this computer into what the player writes.
enum class FinalLink { Followed, Refused };

// False with why in `why` ("No such file or directory", "it is a folder", "it is a symbolic link"...).
bool ReadRegularFile(const std::filesystem::path& path, std::uintmax_t limit, std::string& text, std::string& why,
                     FinalLink link = FinalLink::Followed);

}  // namespace player
