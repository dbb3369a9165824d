// frame_painter.cpp: a frame whose rows already are a DIB's (an 8-bit or a blue-green-red frame,
// four-byte rows) is drawn from the decoder's own pixels; other frames, and zoomed ones, are turned
// into DIB rows first, into a buffer the painter keeps. A true-colour frame on the palette display
// is mapped to system slots here and drawn with DIB_PAL_COLORS through a palette whose entries
// name those slots (PC_EXPLICIT), since a DIB's RGB colours would only find the colours of the
// palette selected into the context.
#include "platform/mmsystem/frame_painter.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "platform/api/gdi.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/palette_manager.h"
#include "platform/gdi/pixel_rows.h"

namespace platform::mmsystem {

namespace {

constexpr int TABLE_COLOURS = 256;
constexpr std::size_t FIVE_BIT_COLOURS = 32768;
constexpr std::uint16_t UNKNOWN_SLOT = 0xFFFF;  // above every slot, as LookUpKeys reads the table
// Changed rows this few unchanged rows apart are drawn in one call: a call costs about as much
// again as storing a few rows (checking the DIB, mapping its colour table, the visible region),
// and a frame whose changes are scattered then takes a handful of calls, not one a row.
constexpr std::uint32_t JOINED_GAP = 8;

struct FrameBitmapInfo {
    BITMAPINFOHEADER header;
    RGBQUAD colours[TABLE_COLOURS];
};

std::size_t PaddedRow(std::size_t bytes) { return (bytes + 3) & ~static_cast<std::size_t>(3); }

std::size_t PixelBytes(FrameFormat format) {
    switch (format) {
        case FrameFormat::Indexed8: return 1;
        case FrameFormat::Rgb555: return 2;
        case FrameFormat::Bgr24:
        case FrameFormat::Rgb24: return 3;
    }
    return 3;
}

void ToBgr(FrameFormat format, const std::uint8_t* from, std::uint8_t* to, std::size_t width) {
    switch (format) {
        case FrameFormat::Bgr24: std::memcpy(to, from, width * 3); return;
        case FrameFormat::Rgb24: gdi::SwapRedAndBlue(from, to, width); return;
        case FrameFormat::Rgb555: gdi::Rgb555ToBgr(from, to, width); return;
        case FrameFormat::Indexed8: std::memcpy(to, from, width); return;
    }
}

// The 15-bit colours of a row of a true-colour frame.
void KeysOf(FrameFormat format, const std::uint8_t* from, std::uint16_t* keys, std::size_t width) {
    switch (format) {
        case FrameFormat::Rgb555: gdi::Rgb555Keys(from, keys, width); return;
        case FrameFormat::Bgr24: gdi::BgrKeys(from, keys, width); return;
        default: gdi::RgbKeys(from, keys, width); return;
    }
}

FrameBitmapInfo InfoFor(const VideoFrame& frame, int zoom, WORD bits, LONG height) {
    FrameBitmapInfo info{};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = static_cast<LONG>(frame.width * zoom);
    info.header.biHeight = height;
    info.header.biPlanes = 1;
    info.header.biBitCount = bits;
    info.header.biCompression = BI_RGB;
    info.header.biClrUsed = bits == 8 ? TABLE_COLOURS : 0;
    return info;
}

// Draws DIB rows first .. end - 1, counted from the top, columns left .. right - 1, of the DIB
// whose rows start at `rows` (its top row when top-down, its bottom row when bottom-up). Scan
// lines count from the bottom: those rows are scan lines height - end .. height - first - 1, given
// lowest first bottom-up and highest first top-down.
bool DrawRows(HDC dc, const BITMAPINFO& info, const std::uint8_t* rows, int x, int y, UINT usage, std::uint32_t first,
              std::uint32_t end, std::uint32_t left, std::uint32_t right) {
    const BITMAPINFOHEADER& header = info.bmiHeader;
    auto height = static_cast<std::uint32_t>(header.biHeight < 0 ? -header.biHeight : header.biHeight);
    std::size_t rowBytes = PaddedRow(static_cast<std::size_t>(header.biWidth) * header.biBitCount / 8);
    const std::uint8_t* given = rows + (header.biHeight < 0 ? first : height - end) * rowBytes;
    return SetDIBitsToDevice(dc, x + static_cast<int>(left), y, static_cast<int>(right - left), static_cast<int>(height),
                             static_cast<int>(left), 0, static_cast<UINT>(height - end), static_cast<UINT>(end - first),
                             given, &info, usage) != 0;
}

// A palette of 256 entries, each from `entry(i)`.
template <typename Entry>
HPALETTE CreatePaletteOf(Entry entry) {
    struct {
        LOGPALETTE head;
        PALETTEENTRY more[TABLE_COLOURS - 1];
    } entries{};
    entries.head.palVersion = 0x300;
    entries.head.palNumEntries = TABLE_COLOURS;
    for (int i = 0; i < TABLE_COLOURS; ++i) (i == 0 ? entries.head.palPalEntry[0] : entries.more[i - 1]) = entry(i);
    return CreatePalette(&entries.head);
}

}  // namespace

HPALETTE CreateFramePalette(const VideoFrame& frame) {
    return CreatePaletteOf([&frame](int i) {
        const RGBQUAD& c = frame.colours[static_cast<std::size_t>(i)];
        return PALETTEENTRY{c.rgbRed, c.rgbGreen, c.rgbBlue, 0};
    });
}

FramePainter::~FramePainter() {
    if (m_slotPalette != 0) DeleteObject(m_slotPalette);
}

template <typename Convert>
const std::uint8_t* FramePainter::DibRows(const VideoFrame& frame, int zoom, int bits, bool reuse, LONG& height,
                                          Convert convert) {
    std::size_t pixelBytes = static_cast<std::size_t>(bits / 8);
    std::size_t rowBytes = PaddedRow(frame.width * zoom * pixelBytes);
    auto frameHeight = static_cast<LONG>(frame.height);
    m_bands.clear();
    RowsLayout layout{frame.format, frame.width, frame.height, zoom, bits, m_slotsMade};
    bool ownRows = reuse && zoom == 1 && (frame.stride == static_cast<std::ptrdiff_t>(rowBytes) ||
                                          frame.stride == -static_cast<std::ptrdiff_t>(rowBytes));
    // The decoder's word on what changed holds only against the frame converted last; the same
    // frame again has nothing changed.
    bool again = frame.serial != 0 && frame.serial == m_convertedSerial && layout == m_convertedLayout;
    bool blocksKnown = again || (zoom == 1 && frame.changedBlocks != nullptr && frame.follows != 0 &&
                                 frame.follows == m_convertedSerial && layout == m_convertedLayout);
    m_convertedLayout = layout;
    m_convertedSerial = frame.serial;
    if (!ownRows) m_rows.resize(rowBytes * frame.height * zoom);
    if (blocksKnown) {
        if (!again) ConvertChangedBlocks(frame, pixelBytes, ownRows, convert);
        m_changed.Forget();  // its rows are older than these
    } else {
        m_changed.Begin(layout, frame.width * PixelBytes(frame.format));
    }
    if (ownRows) {
        for (std::uint32_t y = 0; y < frame.height && !blocksKnown; ++y) {
            if (m_changed.Changed(y, frame.Row(y))) AddChanged(y, y + 1, 0, frame.width);
        }
        bool topDown = frame.stride > 0;
        height = topDown ? -frameHeight : frameHeight;
        return topDown ? frame.top : frame.Row(frame.height - 1);  // bottom-up: its lowest row first in memory
    }
    for (std::uint32_t y = 0; y < frame.height && !blocksKnown; ++y) {
        if (!m_changed.Changed(y, frame.Row(y))) continue;  // m_rows still holds it converted
        AddChanged(y, y + 1, 0, frame.width);
        std::uint8_t* to = m_rows.data() + static_cast<std::size_t>(y) * zoom * rowBytes;
        convert(frame.Row(y), to, frame.width);
        if (zoom == 2) {
            for (std::size_t x = frame.width; x-- > 0;) {
                std::memcpy(to + (2 * x + 1) * pixelBytes, to + x * pixelBytes, pixelBytes);
                std::memcpy(to + 2 * x * pixelBytes, to + x * pixelBytes, pixelBytes);
            }
            std::memcpy(to + rowBytes, to, rowBytes);
        }
    }
    height = -static_cast<LONG>(frame.height * zoom);
    return m_rows.data();
}

template <typename Convert>
void FramePainter::ConvertChangedBlocks(const VideoFrame& frame, std::size_t dibPixelBytes, bool reuse,
                                        Convert convert) {
    std::size_t framePixelBytes = PixelBytes(frame.format);
    std::size_t rowBytes = PaddedRow(frame.width * dibPixelBytes);
    std::uint32_t wide = frame.BlocksWide();
    for (std::uint32_t blockRow = 0; blockRow < frame.BlocksHigh(); ++blockRow) {
        const std::uint8_t* changed = frame.changedBlocks + static_cast<std::size_t>(blockRow) * wide;
        std::uint32_t leftBlock = 0;
        while (leftBlock < wide && changed[leftBlock] == 0) ++leftBlock;
        if (leftBlock == wide) continue;
        std::uint32_t rightBlock = wide;
        while (changed[rightBlock - 1] == 0) --rightBlock;
        // From the first changed block of the row to the last, unchanged ones between included:
        // one call a row converts them faster than one a run of changed blocks.
        std::uint32_t first = blockRow * CHANGE_BLOCK_SIDE;
        std::uint32_t end = std::min(first + CHANGE_BLOCK_SIDE, frame.height);
        std::uint32_t left = leftBlock * CHANGE_BLOCK_SIDE;
        std::uint32_t right = std::min(rightBlock * CHANGE_BLOCK_SIDE, frame.width);
        for (std::uint32_t y = first; y < end && !reuse; ++y) {
            convert(frame.Row(y) + left * framePixelBytes, m_rows.data() + y * rowBytes + left * dibPixelBytes,
                    right - left);
        }
        AddChanged(first, end, left, right);
    }
}

void FramePainter::AddChanged(std::uint32_t first, std::uint32_t end, std::uint32_t left, std::uint32_t right) {
    if (!m_bands.empty() && first <= m_bands.back().end + JOINED_GAP) {
        RowBand& band = m_bands.back();
        band.end = end;
        band.left = std::min(band.left, left);
        band.right = std::max(band.right, right);
        return;
    }
    m_bands.push_back(RowBand{first, end, left, right});
}

void FramePainter::JoinBands() {
    if (m_bands.size() < 2) return;
    RowBand joined{m_bands.front().first, m_bands.back().end, m_bands.front().left, m_bands.front().right};
    for (const RowBand& band : m_bands) {
        joined.left = std::min(joined.left, band.left);
        joined.right = std::max(joined.right, band.right);
    }
    m_bands.assign(1, joined);
}

void FramePainter::DrawFrame(HDC dc, const BITMAPINFO& info, const RGBQUAD* colours, const std::uint8_t* rows, int x,
                             int y, UINT usage, int zoom, PaintScope scope) {
    const BITMAPINFOHEADER& header = info.bmiHeader;
    auto height = static_cast<std::uint32_t>(header.biHeight < 0 ? -header.biHeight : header.biHeight);
    FramePlacement placement{x, y, static_cast<int>(header.biWidth), static_cast<int>(height), colours};
    bool stillShown = m_onScreen.StillShows(dc, placement);
    bool changesOnly = scope == PaintScope::ChangedRows && stillShown;
    bool drawn = true;
    if (!changesOnly) {
        drawn = DrawRows(dc, info, rows, x, y, usage, 0, height, 0, static_cast<std::uint32_t>(header.biWidth));
    } else {
        auto z = static_cast<std::uint32_t>(zoom);
        for (const RowBand& band : m_bands) {
            drawn = DrawRows(dc, info, rows, x, y, usage, band.first * z, band.end * z, band.left * z, band.right * z) &&
                    drawn;
        }
    }
    if (drawn) {
        m_onScreen.Remember();
    } else {
        m_onScreen.Forget();
    }
}

void FramePainter::Paint(HDC dc, const VideoFrame& frame, HPALETTE palette, int x, int y, int zoom,
                         PaintScope scope) {
    if (frame.width == 0 || frame.height == 0 || frame.top == nullptr || (zoom != 1 && zoom != 2)) return;
    bool paletteDisplay = (GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) != 0;
    LONG height = 0;
    if (frame.Palettised()) {
        auto copy = [](const std::uint8_t* from, std::uint8_t* to, std::size_t count) { std::memcpy(to, from, count); };
        const std::uint8_t* rows = DibRows(frame, zoom, 8, true, height, copy);
        if (paletteDisplay) JoinBands();
        FrameBitmapInfo info = InfoFor(frame, zoom, 8, height);
        std::memcpy(info.colours, frame.colours.data(), sizeof info.colours);
        HPALETTE previous = paletteDisplay && palette != 0 ? SelectPalette(dc, palette, TRUE) : 0;
        DrawFrame(dc, reinterpret_cast<const BITMAPINFO&>(info), info.colours, rows, x, y, DIB_RGB_COLORS, zoom, scope);
        if (previous != 0) SelectPalette(dc, previous, TRUE);
        return;
    }
    if (!paletteDisplay) {
        bool bgr = frame.format == FrameFormat::Bgr24;
        auto convert = [&frame](const std::uint8_t* from, std::uint8_t* to, std::size_t count) {
            ToBgr(frame.format, from, to, count);
        };
        const std::uint8_t* rows = DibRows(frame, zoom, 24, bgr, height, convert);
        FrameBitmapInfo info = InfoFor(frame, zoom, 24, height);
        DrawFrame(dc, reinterpret_cast<const BITMAPINFO&>(info), nullptr, rows, x, y, DIB_RGB_COLORS, zoom, scope);
        return;
    }
    SlotsFor(gdi::Gdi().Palettes().SystemPalette());
    if (m_slotPalette == 0) {
        m_slotPalette = CreatePaletteOf([](int i) { return PALETTEENTRY{static_cast<BYTE>(i), 0, 0, PC_EXPLICIT}; });
        if (m_slotPalette == 0) return;
    }
    // Each colour's nearest slot is found the first time the colour is met.
    m_keys.resize(frame.width);
    auto mapRow = [&](const std::uint8_t* from, std::uint8_t* to, std::size_t count) {
        KeysOf(frame.format, from, m_keys.data(), count);
        SlotsOfKeys(m_keys.data(), to, static_cast<std::uint32_t>(count));
    };
    const std::uint8_t* rows = DibRows(frame, zoom, 8, false, height, mapRow);
    JoinBands();
    FrameBitmapInfo info = InfoFor(frame, zoom, 8, height);
    auto* indices = reinterpret_cast<WORD*>(info.colours);  // DIB_PAL_COLORS: a table of 16-bit indices
    for (int i = 0; i < TABLE_COLOURS; ++i) indices[i] = static_cast<WORD>(i);
    HPALETTE previous = SelectPalette(dc, m_slotPalette, TRUE);
    DrawFrame(dc, reinterpret_cast<const BITMAPINFO&>(info), nullptr, rows, x, y, DIB_PAL_COLORS, zoom, scope);
    SelectPalette(dc, previous, TRUE);
}

void FramePainter::SlotsFor(const std::array<gdi::Rgb, 256>& system) {
    if (!m_slots.empty() && system == m_system) return;
    m_system = system;
    m_slots.assign(FIVE_BIT_COLOURS, UNKNOWN_SLOT);
    ++m_slotsMade;
}

void FramePainter::SlotsOfKeys(const std::uint16_t* keys, std::uint8_t* slots, std::uint32_t count) {
    std::size_t done = gdi::LookUpKeys(keys, m_slots.data(), slots, count);
    while (done < count) {
        slots[done] = NearestSlot(keys[done]);  // a colour met for the first time
        ++done;
        done += gdi::LookUpKeys(keys + done, m_slots.data(), slots + done, count - done);
    }
}

std::uint8_t FramePainter::NearestSlot(std::uint32_t key) {
    auto widen = [](std::uint32_t v) { return static_cast<std::uint8_t>((v << 3) | (v >> 2)); };
    gdi::Rgb colour{widen(key >> 10), widen((key >> 5) & 31), widen(key & 31)};
    auto slot = static_cast<std::uint16_t>(gdi::NearestIndex(std::span<const gdi::Rgb>(m_system), colour));
    m_slots[key] = slot;
    return static_cast<std::uint8_t>(slot);
}

}  // namespace platform::mmsystem
