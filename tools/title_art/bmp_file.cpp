// bmp_file.cpp: writes the headers (0 colours used: all of the depth's), the colour table and the
// rows.
// Elsewhere: the 16-colour choice (title_palette.cpp).
#include "tools/title_art/bmp_file.h"

#include <array>
#include <cstdint>

#include "tools/file_forms/bmp_headers.h"
#include "tools/file_forms/byte_sink.h"
#include "tools/title_art/title_palette.h"

namespace title_art {

using file_forms::ByteSink;
using file_forms::WriteWholeFile;
namespace {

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
    const file_forms::BmpShape shape{static_cast<std::uint32_t>(canvas.Width()),
                                     static_cast<std::uint32_t>(canvas.Height()), bits, tableEntries, 0};
    const std::uint32_t rowBytes = shape.RowBytes();

    ByteSink out;
    file_forms::AppendBmpHeaders(out, shape);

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
    return WriteWholeFile(path, out.bytes);
}

}  // namespace title_art
