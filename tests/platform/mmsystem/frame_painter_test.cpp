// frame_painter_test.cpp: frames of every format put on the screen by the painter, on both
// displays, at both sizes, with rows stored top-down or bottom-up, tightly or with room after each
// row, against each pixel worked out on its own: true colour shows a frame's own colours (5-bit
// channels widened), the palette display a true-colour pixel as the system colour nearest to its
// top five bits a channel and an indexed frame in its own colours once its palette is realised.
// Each case paints a frame, then one with some rows changed, then that one again after the system
// palette changed, then the first again, then again after something drew over it, then another
// seen through only part of its area and that one again through all of it, then that one again
// after another palette was realised (as a painter drawing it whole would); every paint as a frame
// advance (only the changed rows, where the screen still holds the rest), with the vector row loops
// and with the plain ones.
#include "platform/mmsystem/frame_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/gdi/pixel_rows.h"
#include "tests/platform/gdi/gdi_fixture.h"
#include "tests/platform/mmsystem/whole_frame.h"

namespace {

using platform::DisplayMode;
using platform::mmsystem::FrameFormat;
using platform::mmsystem::VideoFrame;
using testsupport::NearestSystemColour;

constexpr std::uint32_t WIDTH = 37;  // not a multiple of the vector loops' eight pixels
constexpr std::uint32_t HEIGHT = 9;
constexpr int X = 7;
constexpr int Y = 5;
constexpr int INDEXED_COLOURS = 200;

std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = (x * 73856093u) ^ (y * 19349663u) ^ (seed * 83492791u);
    h ^= h >> 13;
    return h * 0x5bd1e995u;
}

BYTE Widen5(std::uint32_t v) { return static_cast<BYTE>((v << 3) | (v >> 2)); }

RGBQUAD IndexedColour(int i) {
    return RGBQUAD{static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 5 / 4), 0};
}

std::size_t PixelBytes(FrameFormat format) {
    return format == FrameFormat::Indexed8 ? 1 : format == FrameFormat::Rgb555 ? 2 : 3;
}

// A frame whose pixel (x, y) comes from Hash(x, y, seed of row y), with the colour it stands for.
class TestFrame {
public:
    TestFrame(FrameFormat format, bool bottomUp, bool tight, std::vector<std::uint32_t> rowSeeds)
        : m_format(format), m_seeds(std::move(rowSeeds)) {
        std::size_t rowBytes = WIDTH * PixelBytes(format);
        m_stride = tight ? (rowBytes + 3) / 4 * 4 : rowBytes + 8;
        m_bytes.assign(m_stride * HEIGHT, 0xEE);
        for (std::uint32_t y = 0; y < HEIGHT; ++y) {
            std::uint8_t* row = m_bytes.data() + (bottomUp ? HEIGHT - 1 - y : y) * m_stride;
            for (std::uint32_t x = 0; x < WIDTH; ++x) Store(row + x * PixelBytes(format), Hash(x, y, m_seeds[y]));
        }
        frame.width = WIDTH;
        frame.height = HEIGHT;
        frame.format = format;
        frame.top = m_bytes.data() + (bottomUp ? (HEIGHT - 1) * m_stride : 0);
        frame.stride = bottomUp ? -static_cast<std::ptrdiff_t>(m_stride) : static_cast<std::ptrdiff_t>(m_stride);
        for (int i = 0; i < INDEXED_COLOURS; ++i) frame.colours[static_cast<std::size_t>(i)] = IndexedColour(i);
    }

    COLORREF ColourAt(std::uint32_t x, std::uint32_t y) const {
        std::uint32_t h = Hash(x, y, m_seeds[y]);
        switch (m_format) {
            case FrameFormat::Indexed8: {
                RGBQUAD q = IndexedColour(static_cast<int>(h % INDEXED_COLOURS));
                return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
            }
            case FrameFormat::Rgb555: return RGB(Widen5((h >> 10) & 31), Widen5((h >> 5) & 31), Widen5(h & 31));
            default: return RGB(static_cast<BYTE>(h >> 16), static_cast<BYTE>(h >> 8), static_cast<BYTE>(h));
        }
    }

    VideoFrame frame;

private:
    void Store(std::uint8_t* p, std::uint32_t h) const {
        switch (m_format) {
            case FrameFormat::Indexed8: p[0] = static_cast<std::uint8_t>(h % INDEXED_COLOURS); return;
            case FrameFormat::Rgb555:
                p[0] = static_cast<std::uint8_t>(h);
                p[1] = static_cast<std::uint8_t>((h >> 8) & 0x7F);
                return;
            case FrameFormat::Bgr24:
                p[0] = static_cast<std::uint8_t>(h);
                p[1] = static_cast<std::uint8_t>(h >> 8);
                p[2] = static_cast<std::uint8_t>(h >> 16);
                return;
            case FrameFormat::Rgb24:
                p[0] = static_cast<std::uint8_t>(h >> 16);
                p[1] = static_cast<std::uint8_t>(h >> 8);
                p[2] = static_cast<std::uint8_t>(h);
                return;
        }
    }

    FrameFormat m_format;
    std::vector<std::uint32_t> m_seeds;
    std::size_t m_stride = 0;
    std::vector<std::uint8_t> m_bytes;
};

// What the display shows for a frame's colour: itself, or on the palette display for a true-colour
// frame the nearest system colour to its top five bits a channel.
COLORREF Shown(const TestFrame& frame, DisplayMode display, std::uint32_t x, std::uint32_t y) {
    COLORREF colour = frame.ColourAt(x, y);
    if (display == DisplayMode::TrueColor || frame.frame.Palettised()) return colour;
    auto top5 = [](BYTE v) { return Widen5(v >> 3); };
    return NearestSystemColour(RGB(top5(GetRValue(colour)), top5(GetGValue(colour)), top5(GetBValue(colour))));
}

// How many pixels of the painted area differ from what `frame` should show there, with the pixels
// just right of it and below it, which must keep the black they had.
int WrongPixels(const TestFrame& frame, DisplayMode display, int zoom) {
    int wrong = 0;
    for (int sy = Y; sy <= Y + static_cast<int>(HEIGHT) * zoom; ++sy) {
        for (int sx = X; sx <= X + static_cast<int>(WIDTH) * zoom; ++sx) {
            auto x = static_cast<std::uint32_t>((sx - X) / zoom), y = static_cast<std::uint32_t>((sy - Y) / zoom);
            COLORREF expect = x < WIDTH && y < HEIGHT ? Shown(frame, display, x, y) : RGB(0, 0, 0);
            wrong += platform::gdi::ScreenPixelRgb(sx, sy) != expect;
        }
    }
    return wrong;
}

// Realises `palette` in the foreground, as a title does.
void Realise(HDC dc, HPALETTE palette) {
    HPALETTE previous = SelectPalette(dc, palette, FALSE);
    RealizePalette(dc);
    SelectPalette(dc, previous, FALSE);
}

struct PainterCase {
    FrameFormat format;
    DisplayMode display;
    int zoom;
    bool bottomUp;
    bool tight;  // rows as long as a DIB's (four-byte aligned)
};

std::string Name(const PainterCase& c) {
    const char* formats[] = {"indexed8", "bgr24", "rgb24", "rgb555"};
    return std::string(formats[static_cast<int>(c.format)]) +
           (c.display == DisplayMode::TrueColor ? " truecolour" : " palette") + " zoom " + std::to_string(c.zoom) +
           (c.bottomUp ? " bottom-up" : " top-down") + (c.tight ? " tight" : " loose");
}

void PaintTheSequence(const PainterCase& c) {
    platform::Machine machine(gdi_test::Display(c.display));
    HDC dc = gdi_test::OpenScreenDC();
    std::vector<std::uint32_t> first(HEIGHT, 1), second = first;
    second[2] = second[3] = second[HEIGHT - 1] = 2;
    TestFrame a(c.format, c.bottomUp, c.tight, first), b(c.format, c.bottomUp, c.tight, second);
    HPALETTE palette = c.format == FrameFormat::Indexed8 ? platform::mmsystem::CreateFramePalette(a.frame) : 0;
    if (palette != 0) Realise(dc, palette);
    HPALETTE other = testsupport::OtherColours(120);
    platform::mmsystem::FramePainter painter;
    auto paint = [&](HDC to, const TestFrame& frame) {
        painter.Paint(to, frame.frame, palette, X, Y, c.zoom, platform::mmsystem::PaintScope::ChangedRows);
    };

    paint(dc, a);
    EXPECT_EQ(WrongPixels(a, c.display, c.zoom), 0) << "the first frame";
    paint(dc, b);
    EXPECT_EQ(WrongPixels(b, c.display, c.zoom), 0) << "some rows changed";
    // An indexed frame keeps its colours only through its own palette, realised again.
    Realise(dc, palette != 0 ? palette : other);
    paint(dc, b);
    EXPECT_EQ(WrongPixels(b, c.display, c.zoom), 0) << "after the system palette changed";
    paint(dc, a);
    EXPECT_EQ(WrongPixels(a, c.display, c.zoom), 0) << "the first frame again";
    RECT area{X, Y, static_cast<INT>(X + static_cast<int>(WIDTH) * c.zoom),
              static_cast<INT>(Y + static_cast<int>(HEIGHT) * c.zoom)};
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    paint(dc, a);
    EXPECT_EQ(WrongPixels(a, c.display, c.zoom), 0) << "after something drew over it";
    // Covered below its third row (by a window that drew nothing), then uncovered.
    HDC covered = gdi_test::OpenDC(0x5000, POINT{0, 0}, {RECT{0, 0, 640, static_cast<INT>(Y + 3 * c.zoom)}});
    paint(covered, b);
    platform::gdi::CloseWindowDC(covered);
    paint(dc, b);
    EXPECT_EQ(WrongPixels(b, c.display, c.zoom), 0) << "seen whole again after part of it was covered";
    // Another palette takes the system's colours and an indexed frame's own is realised again
    // behind it: its entries now show through other slots.
    Realise(dc, other);
    if (palette != 0) {
        HPALETTE previous = SelectPalette(dc, palette, TRUE);
        RealizePalette(dc);
        SelectPalette(dc, previous, TRUE);
    }
    paint(dc, b);
    std::vector<std::uint64_t> shown = testsupport::ScreenArea(area);
    EXPECT_EQ(testsupport::DifferentPixels(shown, testsupport::DrawnWhole(dc, b.frame, palette, X, Y, c.zoom, area)), 0)
        << "after another palette was realised";

    DeleteObject(other);
    if (palette != 0) DeleteObject(palette);
    platform::gdi::CloseWindowDC(dc);
}

TEST(FramePainter, EveryFormatShowsItsPixelsOnBothDisplaysFrameAfterFrame) {
    for (bool vector : {true, false}) {
        bool before = platform::gdi::AllowVectorRows(vector);
        for (FrameFormat format : {FrameFormat::Indexed8, FrameFormat::Bgr24, FrameFormat::Rgb24, FrameFormat::Rgb555}) {
            for (DisplayMode display : {DisplayMode::Palette256, DisplayMode::TrueColor}) {
                for (int zoom : {1, 2}) {
                    for (bool bottomUp : {false, true}) {
                        PainterCase c{format, display, zoom, bottomUp, !bottomUp};
                        SCOPED_TRACE(Name(c) + (vector ? ", vector rows" : ", plain rows"));
                        PaintTheSequence(c);
                    }
                }
            }
        }
        platform::gdi::AllowVectorRows(before);
    }
}

// A decoder's changed blocks are trusted only for the frame that follows the one painted last:
// blocks it names are converted and drawn (the rest of the screen kept, even where a lying
// decoder left pixels unnamed), and a frame following any other is compared row by row.
TEST(FramePainter, ChangedBlocksAreTakenOnlyAfterTheFrameTheyFollow) {
    for (FrameFormat format : {FrameFormat::Indexed8, FrameFormat::Rgb24, FrameFormat::Rgb555}) {
        for (DisplayMode display : {DisplayMode::Palette256, DisplayMode::TrueColor}) {
            SCOPED_TRACE(Name(PainterCase{format, display, 1, false, true}));
            platform::Machine machine(gdi_test::Display(display));
            HDC dc = gdi_test::OpenScreenDC();
            std::vector<std::uint32_t> seeds(HEIGHT, 1);
            TestFrame a(format, false, true, seeds);
            seeds[1] = seeds[2] = 2;  // rows of the first row of blocks
            TestFrame b(format, false, true, seeds);
            HPALETTE palette = format == FrameFormat::Indexed8 ? platform::mmsystem::CreateFramePalette(a.frame) : 0;
            if (palette != 0) Realise(dc, palette);
            std::vector<std::uint8_t> all(a.frame.BlocksWide() * a.frame.BlocksHigh(), 1), none(all.size(), 0);
            std::vector<std::uint8_t> firstRow = none;
            std::fill(firstRow.begin(), firstRow.begin() + a.frame.BlocksWide(), 1);
            platform::mmsystem::FramePainter painter;
            auto paint = [&](TestFrame& frame, std::uint64_t serial, std::uint64_t follows, const std::vector<std::uint8_t>& changed) {
                frame.frame.serial = serial;
                frame.frame.follows = follows;
                frame.frame.changedBlocks = changed.data();
                painter.Paint(dc, frame.frame, palette, X, Y, 1, platform::mmsystem::PaintScope::ChangedRows);
            };
            paint(a, 1, 0, all);
            EXPECT_EQ(WrongPixels(a, display, 1), 0) << "the first frame";
            paint(b, 2, 1, firstRow);
            EXPECT_EQ(WrongPixels(b, display, 1), 0) << "its changed blocks named";
            paint(a, 3, 7, none);
            EXPECT_EQ(WrongPixels(a, display, 1), 0) << "a frame that follows another than the last painted";
            paint(b, 4, 3, none);
            EXPECT_EQ(WrongPixels(a, display, 1), 0) << "a frame whose decoder says nothing changed";
            if (palette != 0) DeleteObject(palette);
            platform::gdi::CloseWindowDC(dc);
        }
    }
}

}  // namespace
