// cursor_shapes.h: the title's four cursors: 400 an arrow with a pair of headphones (hot spot at
// the arrow's tip, 0, 4), 401 a pointing hand (the fingertip, 14, 0), 402 a smiling face (0, 0),
// 420 an hourglass (the middle of its top bar, 15, 1).
// Elsewhere: the file format (cursor_file.h).
#pragma once

#include <array>

#include "tools/title_art/cursor_file.h"

namespace title_art {

const std::array<CursorPicture, 4>& TitleCursors();

}  // namespace title_art
