// system_cursors.cpp: the system cursor shapes as pictures: 'X' is black, '.' white, and a space
// (or anything past a row's end) leaves the screen as it is.
#include "platform/user/system_cursors.h"

#include <cstring>

namespace platform::user {

namespace {

constexpr const char* ARROW_ROWS[] = {
    "X",
    "XX",
    "X.X",
    "X..X",
    "X...X",
    "X....X",
    "X.....X",
    "X......X",
    "X.......X",
    "X........X",
    "X.........X",
    "X......XXXXX",
    "X...X..X",
    "X..XX..X",
    "X.X  X..X",
    "XX   X..X",
    "X     X..X",
    "      X..X",
    "       XX",
};

// The sand runs from the upper bulb through the neck into the lower one.
constexpr const char* HOURGLASS_ROWS[] = {
    "XXXXXXXXXXXXXXX",
    "X.............X",
    "XXXXXXXXXXXXXXX",
    " X...........X",
    " X...........X",
    " X.XXXXXXXXX.X",
    " X..XXXXXXX..X",
    "  X..XXXXX..X",
    "   X..XXX..X",
    "    X..X..X",
    "     X...X",
    "      X.X",
    "      X.X",
    "     X...X",
    "    X..X..X",
    "   X...X...X",
    "  X....X....X",
    " X.....X.....X",
    " X....XXX....X",
    " X..XXXXXXX..X",
    " X.XXXXXXXXX.X",
    "XXXXXXXXXXXXXXX",
    "X.............X",
    "XXXXXXXXXXXXXXX",
};

template <std::size_t N>
CursorImage Draw(const char* const (&rows)[N], int left, int top, POINT hotSpot) {
    static_assert(N <= static_cast<std::size_t>(CURSOR_SIZE), "a cursor has 32 rows");
    CursorImage image;
    std::memset(image.masks.andMask, 0xFF, sizeof image.masks.andMask);
    std::memset(image.masks.xorMask, 0x00, sizeof image.masks.xorMask);
    for (std::size_t row = 0; row < N; ++row) {
        const int y = top + static_cast<int>(row);
        const std::size_t length = std::strlen(rows[row]);
        for (std::size_t column = 0; column < length; ++column) {
            const int x = left + static_cast<int>(column);
            const char ch = rows[row][column];
            if (ch == ' ' || x >= CURSOR_SIZE || y >= CURSOR_SIZE) continue;
            const int byte = y * static_cast<int>(CURSOR_ROW_BYTES) + x / 8;
            const auto bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
            image.masks.andMask[byte] = static_cast<std::uint8_t>(image.masks.andMask[byte] & ~bit);
            if (ch == '.') image.masks.xorMask[byte] = static_cast<std::uint8_t>(image.masks.xorMask[byte] | bit);
        }
    }
    image.hotSpot = hotSpot;
    return image;
}

}  // namespace

CursorImage MakeArrowCursor() { return Draw(ARROW_ROWS, 0, 0, POINT{0, 0}); }

// Drawn 15 x 24 with its top-left corner at (8, 4), so its centre is (15, 15).
CursorImage MakeWaitCursor() { return Draw(HOURGLASS_ROWS, 8, 4, POINT{15, 15}); }

}  // namespace platform::user
