// bmp_headers.h: the file and information headers of an uncompressed, bottom-up BMP file in the
// Windows 3.0 layout (biSize 40, one plane, BI_RGB, no physical resolution, 0 important colours),
// which the colour table and the rows follow.
#pragma once

#include <cstdint>

#include "tools/file_forms/byte_sink.h"

namespace file_forms {

constexpr std::uint32_t BMP_FILE_HEADER_BYTES = 14;
constexpr std::uint32_t BMP_INFO_HEADER_BYTES = 40;

struct BmpShape {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t bits = 0;          // per pixel: 4 or 8
    std::uint32_t tableEntries = 0;  // colour-table entries written after the headers
    std::uint32_t coloursUsed = 0;   // the biClrUsed field: 0 means all of the depth's

    std::uint32_t RowBytes() const { return (width * bits + 31) / 32 * 4; }
    std::uint32_t BitsOffset() const { return BMP_FILE_HEADER_BYTES + BMP_INFO_HEADER_BYTES + 4 * tableEntries; }
};

inline void AppendBmpHeaders(ByteSink& out, const BmpShape& shape) {
    const std::uint32_t imageBytes = shape.RowBytes() * shape.height;
    out.Text("BM");
    out.U32(shape.BitsOffset() + imageBytes);
    out.U32(0);  // two reserved words
    out.U32(shape.BitsOffset());

    out.U32(BMP_INFO_HEADER_BYTES);
    out.U32(shape.width);
    out.U32(shape.height);  // positive: rows bottom-up
    out.U16(1);             // planes
    out.U16(shape.bits);
    out.U32(0);  // BI_RGB
    out.U32(imageBytes);
    out.U32(0);  // horizontal resolution
    out.U32(0);  // vertical resolution
    out.U32(shape.coloursUsed);
    out.U32(0);  // important colours: all
}

}  // namespace file_forms
