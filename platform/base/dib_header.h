// dib_header.h: the one reader of a BITMAPINFOHEADER (the 40 bytes that open a DIB's information,
// at byte 14 of a BMP file): checks it against the caller's limits and answers the layout of the
// bitmap it describes, or the reason it is refused.
// Always refused: a header size other than 40, any compression (only uncompressed rows are read),
// a width below 1, a height of 0. Limits per caller: the largest side (either way up), the depths
// taken, and what a colours-used count beyond 2^bitCount becomes.
// Invariant: sides are never above 32767 (16-bit coordinates) and depths are below 32 bits, so
// every size of the layout is below 2^32.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/base/byte_cursor.h"

namespace platform::base {

constexpr std::uint32_t DIB_HEADER_BYTES = 40;
constexpr std::uint32_t DIB_UNCOMPRESSED = 0;  // BI_RGB
constexpr std::int32_t DIB_LARGEST_SIDE = 32767;
constexpr std::uint32_t DIB_LARGEST_TABLE = 256;  // the most entries any colour table has

// Why a header was refused; None when it was taken.
enum class DibProblem : std::uint8_t {
    None,
    ShortHeader,  // fewer than 40 bytes to read
    HeaderSize,   // biSize is not 40
    Compression,  // the rows are compressed
    BitCount,     // a depth the caller does not take
    Width,        // below 1 or above the largest side
    Height,       // 0, or above the largest side either way up
    Colours,      // a colours-used count the caller refuses
};

// What a colours-used count beyond 2^bitCount becomes.
enum class SurplusColours : std::uint8_t {
    // Cut to 2^bitCount: no pixel can name the entries beyond, so a drawing never needs them.
    CutToDepth,
    // Taken as it stands up to the largest table (a 1- or 4-bit table may then hold more entries
    // than its pixels can name, a 24-bit one an optional table); a larger count is refused.
    RefuseAboveLargestTable,
};

// The depths a caller takes, as a set: DibDepth(1) | DibDepth(4) | DibDepth(8).
constexpr std::uint32_t DibDepth(int bitCount) { return std::uint32_t{1} << bitCount; }

struct DibLimits {
    std::int32_t largestSide = DIB_LARGEST_SIDE;  // for width and height; above 32767 counts as 32767
    std::uint32_t depths = 0;                     // DibDepth(...) of every bit count taken
    SurplusColours surplusColours = SurplusColours::CutToDepth;
};

// A taken header's bitmap.
struct DibLayout {
    std::int32_t width = 0;          // 1..largest side
    std::int32_t height = 0;         // 1..largest side, whichever way up the rows are stored
    bool topDown = false;            // the height was negative: the first row stored is the top one
    std::uint16_t bitCount = 0;      // one of the caller's depths
    std::uint32_t rowBytes = 0;      // one stored row, padded to a multiple of 4 bytes
    std::uint32_t tableEntries = 0;  // colour-table entries behind the header (after SurplusColours)
    std::uint32_t imageBytes = 0;    // rowBytes x height
};

// Reads 40 bytes from `in` and checks them; `out` is written only when the answer is None.
[[nodiscard]] inline DibProblem ReadDibHeader(ByteCursor& in, const DibLimits& limits, DibLayout& out) {
    std::uint32_t headerSize = TakeU32(in);
    std::int32_t width = TakeI32(in);
    std::int32_t height = TakeI32(in);
    Skip(in, 2);  // planes: not examined
    std::uint16_t bitCount = TakeU16(in);
    std::uint32_t compression = TakeU32(in);
    Skip(in, 12);  // image size, resolutions
    std::uint32_t coloursUsed = TakeU32(in);
    Skip(in, 4);  // colours important
    if (in.shortRead) return DibProblem::ShortHeader;

    if (headerSize != DIB_HEADER_BYTES) return DibProblem::HeaderSize;
    if (compression != DIB_UNCOMPRESSED) return DibProblem::Compression;
    if (bitCount >= 32 || (limits.depths & DibDepth(bitCount)) == 0) return DibProblem::BitCount;
    std::int32_t side = std::min(limits.largestSide, DIB_LARGEST_SIDE);
    if (width < 1 || width > side) return DibProblem::Width;
    if (height == 0 || height > side || height < -side) return DibProblem::Height;

    // 0 stands for the whole table of the depth; deeper bitmaps have none unless they say so.
    std::uint32_t entries = coloursUsed != 0 ? coloursUsed : (bitCount <= 8 ? DibDepth(bitCount) : 0);
    if (limits.surplusColours == SurplusColours::CutToDepth) {
        entries = std::min(entries, DibDepth(bitCount));
    } else if (entries > DIB_LARGEST_TABLE) {
        return DibProblem::Colours;
    }

    out.width = width;
    out.height = height < 0 ? -height : height;
    out.topDown = height < 0;
    out.bitCount = bitCount;
    out.rowBytes = (static_cast<std::uint32_t>(width) * bitCount + 31) / 32 * 4;
    out.tableEntries = entries;
    out.imageBytes = out.rowBytes * static_cast<std::uint32_t>(out.height);
    return DibProblem::None;
}

}  // namespace platform::base
