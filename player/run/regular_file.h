// regular_file.h: reading a whole file the player was pointed at (a title file, a scenario, what
// an earlier run wrote), only when it is a regular file of at most a given size: a folder, a FIFO
// or a device such as /dev/zero is refused with the reason, never waited on or read without end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace player {

// False with why in `why` ("No such file or directory", "it is a folder"...).
bool ReadRegularFile(const std::filesystem::path& path, std::uintmax_t limit, std::string& text, std::string& why);

}  // namespace player
