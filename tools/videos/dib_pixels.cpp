// dib_pixels.cpp: one row at a time, from the bottom.
#include "tools/videos/dib_pixels.h"

#include <utility>

#include "tools/file_forms/byte_sink.h"

namespace videos {

// Turns a whole picture into uncompressed DIB bytes, going through its rows from last to first and
// writing each pixel in the form the depth asks for.
std::uint16_t Rgb555(Rgb colour) {
    // Red 255, green 128, blue 8 become 31, 16 and 1, packed as 0x7E01.
    return static_cast<std::uint16_t>((colour.r >> 3) << 10 | (colour.g >> 3) << 5 | (colour.b >> 3));
}

std::optional<std::vector<std::uint8_t>> DibPixels(const Picture& picture, DibDepth depth) {
    if (!picture.IsWhole()) return std::nullopt;
    const auto bits = static_cast<std::size_t>(depth);
    // Five pixels at 24 bits: (120 + 31) / 32 * 4 = 16, so 15 pixel bytes get one of padding.
    const std::size_t rowBytes = (static_cast<std::size_t>(picture.width) * bits + 31) / 32 * 4;
    file_forms::ByteSink out;
    out.bytes.reserve(rowBytes * static_cast<std::size_t>(picture.height));
    for (int y = picture.height - 1; y >= 0; --y) {
        const std::size_t start = out.bytes.size();
        for (int x = 0; x < picture.width; ++x) {
            const Rgb colour = picture.ColourAt(x, y);
            if (depth == DibDepth::Palettised) {
                out.U8(picture.At(x, y));
            } else if (depth == DibDepth::Rgb555) {
                out.U16(Rgb555(colour));
            } else {
                out.U8(colour.b);
                out.U8(colour.g);
                out.U8(colour.r);
            }
        }
        while (out.bytes.size() - start < rowBytes) out.U8(0);
    }
    return std::move(out.bytes);
}

}  // namespace videos
