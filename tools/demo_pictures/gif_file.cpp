// gif_file.cpp: the blocks of a single-image GIF89a file. No extension blocks: the picture needs
// no transparency, delay or comment. The colour resolution field says 8 bits a primary, the
// depth of the table's entries.
#include "tools/demo_pictures/gif_file.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "tools/file_forms/byte_sink.h"
#include "tools/demo_pictures/lzw_encoder.h"

namespace demo_pictures {

using file_forms::ByteSink;
namespace {

// Builds the whole file in memory, front to back, since a GIF reader finds each block by its
// position. EncodeGif refuses unfit pictures before writing a byte, then emits the screen, table
// and image descriptor. The pixels pass through StoredIndices, which puts the rows in file order,
// then through CompressLzw and WriteSubBlocks.
constexpr std::uint32_t GLOBAL_TABLE_FLAG = 0x80;
constexpr std::uint32_t EIGHT_BIT_RESOLUTION = 7 << 4;
constexpr std::uint32_t INTERLACE_FLAG = 0x40;
constexpr std::uint8_t IMAGE_SEPARATOR = 0x2C;
constexpr std::uint8_t TRAILER = 0x3B;
constexpr std::size_t LARGEST_SUB_BLOCK = 255;

// Row numbers in the order the file stores them.
std::vector<int> StoredRows(int height, RowOrder order) {
    std::vector<int> rows;
    if (order == RowOrder::Sequential) {
        for (int r = 0; r < height; ++r) rows.push_back(r);
        return rows;
    }
    // Each pair is a pass's first row and step; together they visit every row once. Ten rows come
    // out as 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9. A short picture just leaves some passes
    // empty.
    for (auto [first, step] : {std::pair{0, 8}, std::pair{4, 8}, std::pair{2, 4}, std::pair{1, 2}}) {
        for (int r = first; r < height; r += step) rows.push_back(r);
    }
    return rows;
}

std::vector<std::uint8_t> StoredIndices(const IndexedPicture& picture, RowOrder order) {
    std::vector<std::uint8_t> stored;
    stored.reserve(picture.indices.size());
    const std::size_t width = static_cast<std::size_t>(picture.width);
    for (int row : StoredRows(picture.height, order)) {
        // Stays within the indices because EncodeGif has already checked IsWhole.
        auto start = picture.indices.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * width);
        stored.insert(stored.end(), start, start + static_cast<std::ptrdiff_t>(width));
    }
    return stored;
}

void WriteSubBlocks(ByteSink& out, const std::vector<std::uint8_t>& data) {
    // A sub-block's length must fit one byte, and a length of 0 ends the data. So 600 bytes become
    // blocks of 255, 255 and 90, and empty data writes the terminator alone.
    for (std::size_t at = 0; at < data.size(); at += LARGEST_SUB_BLOCK) {
        const std::size_t length = std::min(LARGEST_SUB_BLOCK, data.size() - at);
        out.U8(static_cast<std::uint32_t>(length));
        out.bytes.insert(out.bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                         data.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    out.U8(0);  // block terminator
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeGif(const IndexedPicture& picture, RowOrder order) {
    const std::size_t entries = picture.colours.size();
    if (!picture.IsWhole() || picture.width > 0xFFFF || picture.height > 0xFFFF) return std::nullopt;
    if (entries < 2 || entries > 256 || !std::has_single_bit(entries)) return std::nullopt;
    // Exact because the count is a power of two: 64 entries give 6. The header stores one less, 5,
    // which a reader turns back into 2^(5+1) entries.
    const int tableBits = std::countr_zero(entries);

    ByteSink out;
    out.Text("GIF89a");
    out.U16(static_cast<std::uint32_t>(picture.width));
    out.U16(static_cast<std::uint32_t>(picture.height));
    out.U8(GLOBAL_TABLE_FLAG | EIGHT_BIT_RESOLUTION | static_cast<std::uint32_t>(tableBits - 1));
    out.U8(0);  // background: entry 0, black
    out.U8(0);  // no aspect ratio given: square pixels
    for (Rgb c : picture.colours) {
        out.U8(c.r);
        out.U8(c.g);
        out.U8(c.b);
    }

    out.U8(IMAGE_SEPARATOR);
    out.U16(0);  // left
    out.U16(0);  // top
    out.U16(static_cast<std::uint32_t>(picture.width));
    out.U16(static_cast<std::uint32_t>(picture.height));
    out.U8(order == RowOrder::Interlaced ? INTERLACE_FLAG : 0);  // no local table

    // GIF allows no LZW code size below 2, so a two-entry table, with tableBits 1, still uses 2.
    const int minimumCodeSize = std::max(2, tableBits);
    out.U8(static_cast<std::uint32_t>(minimumCodeSize));
    WriteSubBlocks(out, CompressLzw(StoredIndices(picture, order), minimumCodeSize));
    out.U8(TRAILER);
    return std::move(out.bytes);
}

}  // namespace demo_pictures
