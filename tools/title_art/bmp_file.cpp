// bmp_file.cpp: writes the file and information headers, the colour table and the rows.
// Header fields follow the Windows 3.0 layout: biSize 40, one plane, no compression, 0 colours
// used (all of the depth's), 0 important; the resolution is 0 (no physical size).
// Elsewhere: the 16-colour choice (title_palette.cpp).
#include "tools/title_art/bmp_file.h"

#include <array>
#include <cstdint>

#include "tools/title_art/byte_sink.h"
#include "tools/title_art/title_palette.h"

namespace title_art {
namespace {

constexpr std::uint32_t FILE_HEADER_BYTES = 14;
constexpr std::uint32_t INFO_HEADER_BYTES = 40;

// For each palette entry, its place in the 4-bit colour table: the nearest of the 16.
std::array<std::uint8_t, 256> FourBitMap() {
    std::array<std::uint8_t, 256> map{};
    const TitlePalette& p = Palette();
    std::array<Rgb, 16> table{};
    for (int i = 0; i < 16; ++i) table[i] = p.colours[FourBitColours()[i]];
    for (int entry = 0; entry < 256; ++entry) {
        map[entry] = static_cast<std::uint8_t>(platform::gdi::NearestIndex(table, p.colours[entry]));
    }
    return map;
}

}  // namespace

bool WriteBmpFile(const std::string& path, const Canvas& canvas, Depth depth) {
    const TitlePalette& p = Palette();
    const std::uint32_t bits = static_cast<std::uint32_t>(depth);
    const std::uint32_t tableEntries = 1u << bits;
    const std::uint32_t width = static_cast<std::uint32_t>(canvas.Width());
    const std::uint32_t height = static_cast<std::uint32_t>(canvas.Height());
    const std::uint32_t rowBytes = (width * bits + 31) / 32 * 4;
    const std::uint32_t bitsOffset = FILE_HEADER_BYTES + INFO_HEADER_BYTES + 4 * tableEntries;
    const std::uint32_t imageBytes = rowBytes * height;

    ByteSink out;
    out.U8('B');
    out.U8('M');
    out.U32(bitsOffset + imageBytes);
    out.U32(0);  // two reserved words
    out.U32(bitsOffset);

    out.U32(INFO_HEADER_BYTES);
    out.U32(width);
    out.U32(height);  // positive: rows bottom-up
    out.U16(1);       // planes
    out.U16(bits);
    out.U32(0);  // BI_RGB
    out.U32(imageBytes);
    out.U32(0);  // horizontal resolution
    out.U32(0);  // vertical resolution
    out.U32(0);  // colours used: all of the depth's
    out.U32(0);  // important colours: all

    std::array<std::uint8_t, 256> toTable{};
    for (std::uint32_t i = 0; i < tableEntries; ++i) {
        Rgb c = (depth == Depth::Eight) ? p.colours[i] : p.colours[FourBitColours()[i]];
        out.U8(c.b);
        out.U8(c.g);
        out.U8(c.r);
        out.U8(0);
    }
    if (depth == Depth::Eight) {
        for (int i = 0; i < 256; ++i) toTable[i] = static_cast<std::uint8_t>(i);
    } else {
        toTable = FourBitMap();
    }

    for (int row = canvas.Height() - 1; row >= 0; --row) {
        const std::uint32_t start = out.Size();
        if (depth == Depth::Eight) {
            for (int x = 0; x < canvas.Width(); ++x) out.U8(toTable[canvas.At(x, row)]);
        } else {
            for (int x = 0; x < canvas.Width(); x += 2) {
                std::uint32_t hi = toTable[canvas.At(x, row)];
                std::uint32_t lo = (x + 1 < canvas.Width()) ? toTable[canvas.At(x + 1, row)] : 0;
                out.U8((hi << 4) | lo);
            }
        }
        while (out.Size() - start < rowBytes) out.U8(0);
    }
    return WriteWholeFile(path, out);
}

}  // namespace title_art
