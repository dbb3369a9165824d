// picture_files.h: small BMP and GIF files made for the show tests, whole files as a title's
// baggage holds them: a BMP of 4 or 8 bits with a colour table of its own, in bands of colour,
// and a GIF of one colour; and the same BMP bytes as a "DATA" resource of the library's module.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/kernel/module_image.h"
#include "tests/korivan/pictures/gif_builder.h"
#include "tests/platform/gdi/dib_builder.h"

namespace show_test {

// A BMP file of `bits` (4 or 8) per pixel whose row y (from the top) has colour `colours[y * n /
// height]`: horizontal bands, top to bottom.
inline std::string BandedBmp(int bits, int width, int height, const std::vector<COLORREF>& colours) {
    std::vector<RGBQUAD> table;
    for (COLORREF c : colours) table.push_back(gdi_test::Quad(GetRValue(c), GetGValue(c), GetBValue(c)));
    int bands = static_cast<int>(colours.size());
    gdi_test::TestDib dib = gdi_test::MakeDib(bits, width, height, table, [&](int, int y) {
        return static_cast<std::uint32_t>(y * bands / height);
    });
    std::uint32_t offset = static_cast<std::uint32_t>(14 + dib.info.size());
    std::uint32_t size = offset + static_cast<std::uint32_t>(dib.bits.size());
    std::string file = "BM";
    for (std::uint32_t v : {size, 0u, offset}) file.append(reinterpret_cast<const char*>(&v), 4);
    file.append(reinterpret_cast<const char*>(dib.info.data()), dib.info.size());
    file.append(reinterpret_cast<const char*>(dib.bits.data()), dib.bits.size());
    return file;
}

// A GIF of one colour, width x height, interlaced or not: every pixel is entry 1 of the table
// gif_builder writes, whose colour OneColourGifColour() gives.
inline std::string OneColourGif(int width, int height, bool interlaced) {
    picture_test::GifSpec spec;
    spec.width = width;
    spec.height = height;
    spec.interlaced = interlaced;
    spec.codes = picture_test::LiteralCodes(2, std::vector<int>(static_cast<std::size_t>(width) * height, 1), 200);
    return picture_test::MakeGif(spec);
}
inline COLORREF OneColourGifColour() { return RGB(picture_test::Red(1), picture_test::Green(1), picture_test::Blue(1)); }

// A "DATA" resource of the library's module holding the file's bytes; `bytes` must outlive it.
inline platform::kernel::ResourceEntry DataResource(WORD id, const std::string& bytes) {
    static constexpr char DATA_TYPE[] = "DATA";
    return platform::kernel::ResourceEntry{{0, DATA_TYPE},
                                           {id, nullptr},
                                           reinterpret_cast<const BYTE*>(bytes.data()),
                                           static_cast<DWORD>(bytes.size())};
}

}  // namespace show_test
