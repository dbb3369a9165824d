// text_file_error.h: why a text file was refused, and where: the record the title file's reader
// and the player's scenario reader both fill at their first error.
#pragma once

#include <string>

namespace viewer {

struct TextFileError {
    std::string file;
    int line = 0;  // 1-based; 0: the file as a whole
    std::string message;

    // "FILE:LINE: message", or "FILE: message" for the file as a whole.
    std::string Text() const {
        return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
    }
};

}  // namespace viewer
