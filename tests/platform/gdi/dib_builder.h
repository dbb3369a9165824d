// dib_builder.h: device-independent bitmaps made in tests: a BITMAPINFO with its colour table and
// the 4-byte-padded rows (bottom-up, or top-down when asked), from a colour table and a pixel
// function of (x, y from the top).
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/api/gdi.h"

namespace gdi_test {

struct TestDib {
    std::vector<std::uint8_t> info;  // BITMAPINFOHEADER then the colour table
    std::vector<std::uint8_t> bits;
    int width = 0;
    int height = 0;
    bool topDown = false;
    std::size_t rowBytes = 0;

    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }
    BITMAPINFO* MutableInfo() { return reinterpret_cast<BITMAPINFO*>(info.data()); }
    // The stored rows of scan lines first .. first + count - 1 (counted from the bottom): the lowest
    // comes first in a bottom-up DIB, the highest in a top-down one.
    const std::uint8_t* Band(int first, int count) const {
        int stored = topDown ? height - first - count : first;
        return bits.data() + static_cast<std::size_t>(stored) * rowBytes;
    }
    // Where the picture's row y (from the top) is stored.
    std::size_t RowOffset(int y) const { return static_cast<std::size_t>(topDown ? y : height - 1 - y) * rowBytes; }
};

// `pixel(x, y)` gives a colour-table index (1/4/8 bits) or 0x00RRGGBB (24 bits) for the pixel at
// column x and row y counted from the top of the picture.
inline TestDib MakeDib(int bitCount, int width, int height, const std::vector<RGBQUAD>& table,
                       const std::function<std::uint32_t(int, int)>& pixel, bool topDown = false) {
    TestDib dib;
    dib.width = width;
    dib.height = height;
    dib.topDown = topDown;
    BITMAPINFOHEADER h{};
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = width;
    h.biHeight = topDown ? -height : height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(bitCount);
    h.biCompression = BI_RGB;
    h.biClrUsed = static_cast<DWORD>(table.size());
    dib.info.resize(sizeof h + 4 * std::max<std::size_t>(table.size(), 1));
    std::memcpy(dib.info.data(), &h, sizeof h);
    if (!table.empty()) std::memcpy(dib.info.data() + sizeof h, table.data(), 4 * table.size());
    dib.rowBytes = (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
    dib.bits.assign(dib.rowBytes * height, 0);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = dib.bits.data() + dib.RowOffset(y);
        for (int x = 0; x < width; ++x) {
            std::uint32_t v = pixel(x, y);
            switch (bitCount) {
            case 1: row[x / 8] |= static_cast<std::uint8_t>((v & 1) << (7 - x % 8)); break;
            case 4: row[x / 2] |= static_cast<std::uint8_t>((v & 0xF) << (x % 2 ? 0 : 4)); break;
            case 8: row[x] = static_cast<std::uint8_t>(v); break;
            default:
                row[3 * x] = static_cast<std::uint8_t>(v);            // blue
                row[3 * x + 1] = static_cast<std::uint8_t>(v >> 8);   // green
                row[3 * x + 2] = static_cast<std::uint8_t>(v >> 16);  // red
            }
        }
    }
    return dib;
}

inline RGBQUAD Quad(BYTE r, BYTE g, BYTE b) { return RGBQUAD{b, g, r, 0}; }

}  // namespace gdi_test
