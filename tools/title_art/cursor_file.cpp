// cursor_file.cpp: turns the character picture into the two masks and writes the file.
// AND bit 1 keeps the screen (transparent); AND 0 with XOR 0 is black, with XOR 1 white.
// Elsewhere: reading such a bitmap back (platform/user/cursor_format.h).
#include "tools/title_art/cursor_file.h"

#include <cstdint>
#include <cstring>

#include "tools/file_forms/byte_sink.h"

namespace title_art {

using file_forms::ByteSink;
using file_forms::WriteWholeFile;
namespace {

constexpr std::uint32_t SIZE = 32;
constexpr std::uint32_t ROW_BYTES = SIZE / 8;
constexpr std::uint32_t HEADER_BYTES = 40;
constexpr std::uint32_t IMAGE_BYTES = HEADER_BYTES + 2 * 4 + 2 * ROW_BYTES * SIZE;
constexpr std::uint32_t DIRECTORY_BYTES = 6 + 16;

}  // namespace

bool WriteCursorFile(const std::string& path, const CursorPicture& picture) {
    std::uint8_t xorMask[SIZE][ROW_BYTES] = {};
    std::uint8_t andMask[SIZE][ROW_BYTES] = {};
    for (std::uint32_t y = 0; y < SIZE; ++y) {
        const char* row = picture.rows[y];
        if (!row || std::strlen(row) != SIZE) return false;
        for (std::uint32_t x = 0; x < SIZE; ++x) {
            const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
            switch (row[x]) {
                case '.': andMask[y][x / 8] |= bit; break;
                case '#': break;
                case 'o': xorMask[y][x / 8] |= bit; break;
                default: return false;
            }
        }
    }

    ByteSink out;
    out.U16(0);  // reserved
    out.U16(2);  // a cursor directory
    out.U16(1);  // one image
    out.U8(SIZE);
    out.U8(SIZE);
    out.U8(2);  // colours
    out.U8(0);
    out.U16(static_cast<std::uint32_t>(picture.hotX));
    out.U16(static_cast<std::uint32_t>(picture.hotY));
    out.U32(IMAGE_BYTES);
    out.U32(DIRECTORY_BYTES);

    out.U32(HEADER_BYTES);
    out.U32(SIZE);
    out.U32(2 * SIZE);  // both masks
    out.U16(1);
    out.U16(1);
    out.U32(0);
    out.U32(2 * ROW_BYTES * SIZE);
    out.U32(0);
    out.U32(0);
    out.U32(2);
    out.U32(0);
    out.U32(0x00000000);  // black
    out.U32(0x00FFFFFF);  // white
    for (int y = SIZE - 1; y >= 0; --y) {
        for (std::uint32_t b = 0; b < ROW_BYTES; ++b) out.U8(xorMask[y][b]);
    }
    for (int y = SIZE - 1; y >= 0; --y) {
        for (std::uint32_t b = 0; b < ROW_BYTES; ++b) out.U8(andMask[y][b]);
    }
    return WriteWholeFile(path, out.bytes);
}

}  // namespace title_art
