// bmp_file.cpp: the headers, the colour table and the rows; biClrUsed is the number of table
// entries written, so a short table costs no padding entries.
#include "tools/demo_pictures/bmp_file.h"

#include <cstddef>
#include <utility>

#include "tools/file_forms/bmp_headers.h"
#include "tools/file_forms/byte_sink.h"

namespace demo_pictures {

using file_forms::ByteSink;
namespace {

void WriteRows(ByteSink& out, const IndexedPicture& picture, int bitsPerPixel, std::uint32_t rowBytes) {
    for (int row = picture.height - 1; row >= 0; --row) {
        const std::uint8_t* pixels = picture.indices.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.width);
        const std::size_t start = out.bytes.size();
        if (bitsPerPixel == 8) {
            for (int x = 0; x < picture.width; ++x) out.U8(pixels[x]);
        } else {
            for (int x = 0; x < picture.width; x += 2) {
                const std::uint32_t low = (x + 1 < picture.width) ? pixels[x + 1] : 0;
                out.U8((static_cast<std::uint32_t>(pixels[x]) << 4) | low);
            }
        }
        while (out.bytes.size() - start < rowBytes) out.U8(0);
    }
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeBmp(const IndexedPicture& picture, int bitsPerPixel) {
    if (bitsPerPixel != 4 && bitsPerPixel != 8) return std::nullopt;
    if (!picture.IsWhole() || picture.colours.size() > (1u << bitsPerPixel)) return std::nullopt;

    const std::uint32_t bits = static_cast<std::uint32_t>(bitsPerPixel);
    const std::uint32_t entries = static_cast<std::uint32_t>(picture.colours.size());
    const file_forms::BmpShape shape{static_cast<std::uint32_t>(picture.width),
                                     static_cast<std::uint32_t>(picture.height), bits, entries, entries};
    const std::uint32_t rowBytes = shape.RowBytes();

    ByteSink out;
    file_forms::AppendBmpHeaders(out, shape);

    for (Rgb c : picture.colours) {
        out.U8(c.b);
        out.U8(c.g);
        out.U8(c.r);
        out.U8(0);
    }
    WriteRows(out, picture, bitsPerPixel, rowBytes);
    return std::move(out.bytes);
}

}  // namespace demo_pictures
