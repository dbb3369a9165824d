// decoded_gif.h: a packed bitmap from LoadGifBitmap read back as the tests compare it: its
// header, colour table and the pixel index of every pixel, rows from the top.
#pragma once

#include <cstring>
#include <vector>

#include "korivan/pictures/dib_palette.h"
#include "korivan/pictures/gif_bitmap.h"
#include "platform/api/gdi_bitmap.h"
#include "platform/api/kernel_memory.h"

namespace picture_test {

struct DecodedGif {
    bool loaded = false;
    BITMAPINFOHEADER header{};
    std::vector<RGBQUAD> table;
    std::vector<int> indices;  // width x height, rows from the top
    int width() const { return header.biWidth; }
    int height() const { return header.biHeight; }
};

inline DecodedGif LoadDecodedGif(const char* path) {
    DecodedGif out;
    HGLOBAL block = LoadGifBitmap(path);
    if (block == 0) return out;
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
    out.loaded = true;
    std::memcpy(&out.header, bytes, sizeof out.header);
    WORD entries = DibColourCount(&out.header);
    const auto* table = reinterpret_cast<const RGBQUAD*>(bytes + sizeof(BITMAPINFOHEADER));
    out.table.assign(table, table + entries);
    const BYTE* rows = bytes + sizeof(BITMAPINFOHEADER) + 4u * entries;
    int bits = out.header.biBitCount;
    DWORD stride = (static_cast<DWORD>(out.header.biWidth) * bits + 31) / 32 * 4;
    for (int y = 0; y < out.height(); ++y) {
        const BYTE* row = rows + static_cast<DWORD>(out.height() - 1 - y) * stride;
        for (int x = 0; x < out.width(); ++x) {
            int bit = x * bits;
            out.indices.push_back((row[bit / 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1));
        }
    }
    GlobalUnlock(block);
    GlobalFree(block);
    return out;
}

}  // namespace picture_test
