// frame_painter.cpp: a frame whose rows already are a DIB's (an 8-bit or a blue-green-red frame,
// four-byte rows) is drawn from the decoder's own pixels; other frames, and zoomed ones, are turned
// into DIB rows first, into a buffer the painter keeps. A true-colour frame on the palette display
// is mapped to system slots here and drawn with DIB_PAL_COLORS through a palette whose entries
// name those slots (PC_EXPLICIT), since a DIB's RGB colours would only find the colours of the
// palette selected into the context.
#include "platform/mmsystem/frame_painter.h"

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

void ToBgr(FrameFormat format, const std::uint8_t* from, std::uint8_t* to, std::uint32_t width) {
    switch (format) {
        case FrameFormat::Bgr24: std::memcpy(to, from, static_cast<std::size_t>(width) * 3); return;
        case FrameFormat::Rgb24: gdi::SwapRedAndBlue(from, to, width); return;
        case FrameFormat::Rgb555: gdi::Rgb555ToBgr(from, to, width); return;
        case FrameFormat::Indexed8: std::memcpy(to, from, width); return;
    }
}

// The 15-bit colours of a row of a true-colour frame.
void KeysOf(FrameFormat format, const std::uint8_t* from, std::uint16_t* keys, std::uint32_t width) {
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

void Draw(HDC dc, const FrameBitmapInfo& info, const std::uint8_t* rows, int x, int y, UINT usage) {
    int width = info.header.biWidth;
    int height = info.header.biHeight < 0 ? -info.header.biHeight : info.header.biHeight;
    SetDIBitsToDevice(dc, x, y, width, height, 0, 0, 0, static_cast<UINT>(height), rows,
                      reinterpret_cast<const BITMAPINFO*>(&info), usage);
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
    if (reuse && zoom == 1) {
        if (frame.stride == static_cast<std::ptrdiff_t>(rowBytes)) {
            height = -frameHeight;  // top-down, as the frame is
            return frame.top;
        }
        if (frame.stride == -static_cast<std::ptrdiff_t>(rowBytes)) {
            height = frameHeight;  // bottom-up: its lowest row comes first in memory
            return frame.Row(frame.height - 1);
        }
    }
    m_rows.resize(rowBytes * frame.height * zoom);
    m_changed.Begin(RowsLayout{frame.format, frame.width, frame.height, zoom, bits, m_slotsMade},
                    frame.width * PixelBytes(frame.format));
    for (std::uint32_t y = 0; y < frame.height; ++y) {
        if (!m_changed.Changed(y, frame.Row(y))) continue;  // m_rows still holds it converted
        std::uint8_t* to = m_rows.data() + static_cast<std::size_t>(y) * zoom * rowBytes;
        convert(frame.Row(y), to);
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

void FramePainter::Paint(HDC dc, const VideoFrame& frame, HPALETTE palette, int x, int y, int zoom) {
    if (frame.width == 0 || frame.height == 0 || frame.top == nullptr || (zoom != 1 && zoom != 2)) return;
    bool paletteDisplay = (GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) != 0;
    LONG height = 0;
    if (frame.Palettised()) {
        auto copy = [&frame](const std::uint8_t* from, std::uint8_t* to) { std::memcpy(to, from, frame.width); };
        const std::uint8_t* rows = DibRows(frame, zoom, 8, true, height, copy);
        FrameBitmapInfo info = InfoFor(frame, zoom, 8, height);
        std::memcpy(info.colours, frame.colours.data(), sizeof info.colours);
        HPALETTE previous = paletteDisplay && palette != 0 ? SelectPalette(dc, palette, TRUE) : 0;
        Draw(dc, info, rows, x, y, DIB_RGB_COLORS);
        if (previous != 0) SelectPalette(dc, previous, TRUE);
        return;
    }
    if (!paletteDisplay) {
        bool bgr = frame.format == FrameFormat::Bgr24;
        auto convert = [&frame](const std::uint8_t* from, std::uint8_t* to) { ToBgr(frame.format, from, to, frame.width); };
        const std::uint8_t* rows = DibRows(frame, zoom, 24, bgr, height, convert);
        Draw(dc, InfoFor(frame, zoom, 24, height), rows, x, y, DIB_RGB_COLORS);
        return;
    }
    SlotsFor(gdi::Gdi().Palettes().SystemPalette());
    if (m_slotPalette == 0) {
        m_slotPalette = CreatePaletteOf([](int i) { return PALETTEENTRY{static_cast<BYTE>(i), 0, 0, PC_EXPLICIT}; });
        if (m_slotPalette == 0) return;
    }
    // Each colour's nearest slot is found the first time the colour is met.
    m_keys.resize(frame.width);
    auto mapRow = [&](const std::uint8_t* from, std::uint8_t* to) {
        KeysOf(frame.format, from, m_keys.data(), frame.width);
        SlotsOfKeys(m_keys.data(), to, frame.width);
    };
    const std::uint8_t* rows = DibRows(frame, zoom, 8, false, height, mapRow);
    FrameBitmapInfo info = InfoFor(frame, zoom, 8, height);
    auto* indices = reinterpret_cast<WORD*>(info.colours);  // DIB_PAL_COLORS: a table of 16-bit indices
    for (int i = 0; i < TABLE_COLOURS; ++i) indices[i] = static_cast<WORD>(i);
    HPALETTE previous = SelectPalette(dc, m_slotPalette, TRUE);
    Draw(dc, info, rows, x, y, DIB_PAL_COLORS);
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
