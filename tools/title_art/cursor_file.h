// cursor_file.h: a 32 x 32 two-colour cursor as a .CUR file: the 6-byte directory, one 16-byte
// entry with the hot spot, and the bitmap (40-byte header with a height of 64 for both masks,
// black and white, the XOR mask and then the AND mask, bottom row first).
// A picture is 32 rows of 32 characters: '.' transparent, '#' black, 'o' white.
// Elsewhere: the pictures themselves (cursor_shapes.cpp).
#pragma once

#include <string>

namespace title_art {

struct CursorPicture {
    int id;  // the cursor resource it becomes
    int hotX;
    int hotY;
    const char* rows[32];
};

// Refuses (false) a picture whose rows are not 32 characters of the three kinds.
[[nodiscard]] bool WriteCursorFile(const std::string& path, const CursorPicture& picture);

}  // namespace title_art
