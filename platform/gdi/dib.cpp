// dib.cpp: reading DIB rows and mapping their colours to a target surface's pixel values.
// Invariants: a row is read only within its padded length; source columns and rows outside the DIB
// or outside the rows given are never read; every write goes through the clip (DC) or the surface
// bounds (bitmap).
#include "platform/gdi/dib.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/api/gdi_dc.h"
#include "platform/base/byte_cursor.h"
#include "platform/base/dib_header.h"
#include "platform/core/system.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/palette_manager.h"
#include "platform/gdi/screen.h"

namespace platform::gdi {

namespace {

// What the DIB calls take: every depth they draw, colours beyond the depth's table cut.
constexpr base::DibLimits DIB_CALL_LIMITS{base::DIB_LARGEST_SIDE,
                                          base::DibDepth(1) | base::DibDepth(4) | base::DibDepth(8) |
                                              base::DibDepth(24),
                                          base::SurplusColours::CutToDepth};

struct Dib {
    base::DibLayout layout;
    const BYTE* table = nullptr;  // RGBQUADs or WORD indices
};

std::optional<Dib> CheckDib(const void* bits, const BITMAPINFO* info, UINT usage) {
    if (bits == nullptr || info == nullptr) return std::nullopt;
    if (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS) return std::nullopt;
    Dib d;
    base::ByteCursor header = base::MakeCursor(info, sizeof(BITMAPINFOHEADER));
    if (base::ReadDibHeader(header, DIB_CALL_LIMITS, d.layout) != base::DibProblem::None) return std::nullopt;
    d.table = reinterpret_cast<const BYTE*>(info) + sizeof(BITMAPINFOHEADER);
    return d;
}

// The stored row of scan line `r` (from the bottom) among the rows given, scan lines
// start .. end - 1 (end already cut to the picture): bottom-up DIBs store the lowest first,
// top-down DIBs the highest first.
const BYTE* RowOf(const base::DibLayout& dib, const BYTE* data, long long r, long long start, long long end) {
    long long stored = dib.topDown ? end - 1 - r : r - start;
    return data + static_cast<std::size_t>(stored) * dib.rowBytes;
}

// Pixel values of the target format for a DIB's colours, through the DC's selected palette.
class ColourMapper {
public:
    ColourMapper(GdiState& gdi, const DeviceContext& dc, PixelFormat format, const Dib& dib, UINT usage)
        : m_gdi(gdi), m_dc(dc), m_format(format) {
        if (dib.layout.bitCount > 8) return;
        std::array<COLORREF, 256> colours{};
        for (std::uint32_t i = 0; i < dib.layout.tableEntries; ++i) {
            if (usage == DIB_PAL_COLORS) {
                const BYTE* at = dib.table + 2 * i;
                colours[i] = PALETTEINDEX(static_cast<WORD>(at[0] | (at[1] << 8)));
            } else {
                const BYTE* q = dib.table + 4 * i;  // blue, green, red, reserved
                colours[i] = PALETTERGB(q[2], q[1], q[0]);
            }
        }
        // Entries past the table show black.
        m_table.assign(static_cast<std::size_t>(1) << dib.layout.bitCount, Match(Rgb{}));
        m_dc.PixelsOf(m_gdi, colours.data(), dib.layout.tableEntries, m_format, m_table.data());
        std::uint32_t mask = PixelMask(format);
        m_bytes.resize(m_table.size());
        for (std::size_t i = 0; i < m_table.size(); ++i) m_bytes[i] = static_cast<std::uint8_t>(m_table[i] & mask);
        m_keepsIndices = dib.layout.bitCount == 8 && format != PixelFormat::Rgb24;
        for (std::size_t i = 0; i < m_bytes.size() && m_keepsIndices; ++i) m_keepsIndices = m_bytes[i] == i;
    }

    // The pixel value of each colour-table entry (bitmaps of up to 8 bits), as words and, masked
    // to the format, as bytes.
    const std::uint32_t* Table() const { return m_table.data(); }
    const std::uint8_t* Bytes() const { return m_bytes.data(); }
    // An 8-bit bitmap whose every index shows as the device pixel of that number (a palette of
    // system slots in order): its rows are the device's pixels as they stand.
    bool KeepsIndices() const { return m_keepsIndices; }

    // The pixel values of columns from .. to - 1 of a stored row, into out[0 .. to - from).
    void MapRow(const BYTE* row, int from, int to, int bitCount, std::uint32_t* out) {
        const std::uint32_t* table = m_table.data();
        switch (bitCount) {
        case 1:
            for (int x = from; x < to; ++x) *out++ = table[(row[x >> 3] >> (7 - (x & 7))) & 1];
            return;
        case 4:
            for (int x = from; x < to; ++x) *out++ = table[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F];
            return;
        case 8:
            for (int x = from; x < to; ++x) *out++ = table[row[x]];
            return;
        default:
            for (int x = from; x < to; ++x) *out++ = TruePixel(row + 3 * static_cast<std::size_t>(x));
            return;
        }
    }

private:
    // A 24-bit pixel (blue, green, red): itself in true colour, else matched once per colour.
    std::uint32_t TruePixel(const BYTE* p) {
        std::uint32_t packed = PackRgb(Rgb{p[2], p[1], p[0]});
        if (m_format == PixelFormat::Rgb24) return packed;
        auto it = m_cache.find(packed);
        if (it != m_cache.end()) return it->second;
        std::uint32_t value = Match(UnpackRgb(packed));
        m_cache.emplace(packed, value);
        return value;
    }

    // An RGB colour of the DIB: on the palette device the nearest entry of the selected palette
    // (then its system slot), elsewhere the device's nearest colour.
    std::uint32_t Match(Rgb c) const { return m_dc.PixelOf(m_gdi, PALETTERGB(c.r, c.g, c.b), m_format); }

    GdiState& m_gdi;
    const DeviceContext& m_dc;
    PixelFormat m_format;
    std::vector<std::uint32_t> m_table;
    std::vector<std::uint8_t> m_bytes;
    bool m_keepsIndices = false;
    std::unordered_map<std::uint32_t, std::uint32_t> m_cache;
};

}  // namespace

int DrawDib(GdiState& gdi, DeviceContext& dc, int xDest, int yDest, int width, int height, int xSrc, int ySrc,
            UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
    auto dib = CheckDib(bits, info, usage);
    Surface* target = dc.Target(gdi);
    if (!dib || target == nullptr) {
        if (!dib) Sys().Log().Error("SetDIBitsToDevice: unsupported or malformed bitmap information");
        return 0;
    }
    if (width <= 0 || height <= 0 || lines == 0) return 0;
    POINT origin = dc.LogicalToDevice(POINT{static_cast<INT>(xDest), static_cast<INT>(yDest)});
    int tx = dc.TargetX(origin.x);
    int ty = dc.TargetY(origin.y);

    // Source rows r (counted from the bottom) present in `bits` and inside the source rectangle.
    long long firstRow = std::max<long long>({static_cast<long long>(start), ySrc, 0});
    long long endRow = std::min<long long>(
        {static_cast<long long>(start) + lines, static_cast<long long>(ySrc) + height, dib->layout.height});
    int firstCol = std::max(xSrc, 0);
    long long endCol = std::min<long long>(static_cast<long long>(xSrc) + width, dib->layout.width);
    ClipRegion clip = dc.TargetClip(gdi);
    ColourMapper mapper(gdi, dc, target->Format(), *dib, usage);
    const BYTE* data = static_cast<const BYTE*>(bits);
    long long givenEnd = std::min<long long>(static_cast<long long>(start) + lines, dib->layout.height);
    // One clipped span of device values at a time (for the depths that cannot go straight into
    // the surface): a span lies inside the target, so it is never wider than the target, however
    // wide the DIB (up to 32767).
    std::vector<std::uint32_t> span;
    for (long long r = firstRow; r < endRow; ++r) {
        const BYTE* row = RowOf(dib->layout, data, r, start, givenEnd);
        int y = ty + static_cast<int>(static_cast<long long>(ySrc) + height - 1 - r);
        for (const Box& part : clip.Boxes()) {
            if (y < part.top || y >= part.bottom) continue;
            long long from = std::max<long long>(firstCol, static_cast<long long>(part.left) - tx + xSrc);
            long long to = std::min<long long>(endCol, static_cast<long long>(part.right) - tx + xSrc);
            if (from >= to) continue;
            int x = tx + static_cast<int>(from - xSrc);
            int count = static_cast<int>(to - from);
            // The common depths go straight into the surface; the others through a row of values.
            if (dib->layout.bitCount == 8 && mapper.KeepsIndices()) {
                target->CopyIndexRow(x, y, row + from, count);
            } else if (dib->layout.bitCount == 8) {
                target->StoreIndexedRow(x, y, row + from, count, mapper.Table(), mapper.Bytes());
            } else if (dib->layout.bitCount == 24 && target->Format() == PixelFormat::Rgb24) {
                target->StoreBgrRow(x, y, row + 3 * from, count);
            } else {
                span.resize(static_cast<std::size_t>(count));
                mapper.MapRow(row, static_cast<int>(from), static_cast<int>(to), dib->layout.bitCount, span.data());
                target->StoreRow(x, y, span.data(), count);
            }
        }
    }
    long long given = givenEnd - start;
    return given > 0 ? static_cast<int>(given) : 0;
}

int SetBitmapFromDib(GdiState& gdi, DeviceContext& dc, Bitmap& bitmap, UINT start, UINT lines, const void* bits,
                     const BITMAPINFO* info, UINT usage) {
    auto dib = CheckDib(bits, info, usage);
    if (!dib) {
        Sys().Log().Error("SetDIBits: unsupported or malformed bitmap information");
        return 0;
    }
    Surface& target = bitmap.Pixels();
    ColourMapper mapper(gdi, dc, target.Format(), *dib, usage);
    const BYTE* data = static_cast<const BYTE*>(bits);
    long long endRow = std::min<long long>(static_cast<long long>(start) + lines, dib->layout.height);
    int columns = std::min(dib->layout.width, target.Width());
    std::vector<std::uint32_t> span(static_cast<std::size_t>(std::max(columns, 0)));
    int set = 0;
    for (long long r = start; r < endRow; ++r) {
        const BYTE* row = RowOf(dib->layout, data, r, start, endRow);
        int y = dib->layout.height - 1 - static_cast<int>(r);  // the DIB's top row is the bitmap's row 0
        if (y < target.Height() && columns > 0) {
            mapper.MapRow(row, 0, columns, dib->layout.bitCount, span.data());
            target.StoreRow(0, y, span.data(), columns);
        }
        ++set;
    }
    return set;
}

}  // namespace platform::gdi
