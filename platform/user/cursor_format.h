// cursor_format.h: the byte layouts of cursor resources, as the 16-bit Windows layout has them,
// and the one reader of a cursor bitmap, shared by the resource compiler (which checks the
// .CUR files it takes in) and LoadCursor (which decodes the compiled resource).
// A named cursor is two resources: an RT_GROUP_CURSOR directory under the cursor's name, and one
// RT_CURSOR image per directory entry, numbered by the entry's cursor id. All little-endian.
//   directory: WORD reserved (0), WORD type (2), WORD count; count entries of 14 bytes:
//              WORD width, WORD height, WORD planes, WORD bits per pixel, DWORD image size, WORD id
//   image:     WORD hot spot x, WORD hot spot y, then the cursor bitmap:
//              BITMAPINFOHEADER (biSize >= 40; height counts both masks), 2 RGBQUAD colours,
//              XOR mask rows, then AND mask rows, bottom row first, each row padded to 4 bytes.
// Only 32 x 32 two-colour cursors exist on this platform; anything else is refused.
#pragma once

#include <cstdint>

#include "platform/base/byte_cursor.h"

namespace platform::user {

constexpr int CURSOR_SIZE = 32;
constexpr unsigned CURSOR_ROW_BYTES = 4;                            // 32 one-bit pixels
constexpr unsigned CURSOR_MASK_BYTES = CURSOR_ROW_BYTES * CURSOR_SIZE;  // 128
constexpr std::uint16_t CURSOR_DIRECTORY_TYPE = 2;
constexpr unsigned CURSOR_DIRECTORY_HEADER_BYTES = 6;
constexpr unsigned CURSOR_DIRECTORY_ENTRY_BYTES = 14;
constexpr unsigned CURSOR_BITMAP_HEADER_BYTES = 40;
constexpr unsigned CURSOR_BITMAP_BYTES = CURSOR_BITMAP_HEADER_BYTES + 8 + 2 * CURSOR_MASK_BYTES;  // 304
// A header larger than this is not a bitmap header but damage.
constexpr std::uint32_t CURSOR_BITMAP_HEADER_MAX = 1024;

// Both masks with the top row first and the leftmost pixel in the high bit of each byte.
// xorMask bits are 1 where the cursor is white (or inverts the screen where andMask is 1 too).
struct CursorBitmap {
    std::uint8_t xorMask[CURSOR_MASK_BYTES];
    std::uint8_t andMask[CURSOR_MASK_BYTES];
};

enum class CursorBitmapError { None, Truncated, BadHeader, NotMonochrome32 };

inline const char* DescribeCursorBitmapError(CursorBitmapError error) {
    switch (error) {
        case CursorBitmapError::None: return "no error";
        case CursorBitmapError::Truncated: return "the cursor bitmap is cut short";
        case CursorBitmapError::BadHeader: return "the cursor bitmap header is damaged";
        case CursorBitmapError::NotMonochrome32: return "the cursor is not 32 x 32 with two colours";
    }
    return "unknown error";
}

// Reads one cursor bitmap from the cursor's position. The colour table decides what an XOR bit
// means; a table that puts white first is read with its XOR bits flipped so that 1 is white.
[[nodiscard]] inline CursorBitmapError ReadCursorBitmap(base::ByteCursor& c, CursorBitmap& out) {
    std::uint32_t headerSize = base::TakeU32(c);
    std::int32_t width = base::TakeI32(c);
    std::int32_t height = base::TakeI32(c);
    std::uint16_t planes = base::TakeU16(c);
    std::uint16_t bitCount = base::TakeU16(c);
    std::uint32_t compression = base::TakeU32(c);
    base::Skip(c, 12);  // image size, horizontal and vertical resolution: not needed
    std::uint32_t coloursUsed = base::TakeU32(c);
    base::Skip(c, 4);  // important colours
    if (c.shortRead) return CursorBitmapError::Truncated;
    if (headerSize < CURSOR_BITMAP_HEADER_BYTES || headerSize > CURSOR_BITMAP_HEADER_MAX) {
        return CursorBitmapError::BadHeader;
    }
    if (width != CURSOR_SIZE || height != 2 * CURSOR_SIZE || planes != 1 || bitCount != 1 ||
        compression != 0 || (coloursUsed != 0 && coloursUsed != 2)) {
        return CursorBitmapError::NotMonochrome32;
    }
    base::Skip(c, headerSize - CURSOR_BITMAP_HEADER_BYTES);
    std::uint8_t colours[8];
    base::TakeBytes(c, colours, sizeof colours);
    std::uint8_t xorRows[CURSOR_MASK_BYTES];
    std::uint8_t andRows[CURSOR_MASK_BYTES];
    base::TakeBytes(c, xorRows, sizeof xorRows);
    base::TakeBytes(c, andRows, sizeof andRows);
    if (c.shortRead) return CursorBitmapError::Truncated;

    auto brightness = [&](int entry) { return colours[entry * 4] + colours[entry * 4 + 1] + colours[entry * 4 + 2]; };
    bool flip = brightness(0) > brightness(1);
    for (int row = 0; row < CURSOR_SIZE; ++row) {
        const int from = (CURSOR_SIZE - 1 - row) * static_cast<int>(CURSOR_ROW_BYTES);
        const int to = row * static_cast<int>(CURSOR_ROW_BYTES);
        for (unsigned b = 0; b < CURSOR_ROW_BYTES; ++b) {
            out.xorMask[to + b] = static_cast<std::uint8_t>(flip ? ~xorRows[from + b] : xorRows[from + b]);
            out.andMask[to + b] = andRows[from + b];
        }
    }
    return CursorBitmapError::None;
}

}  // namespace platform::user
