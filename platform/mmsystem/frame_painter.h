// frame_painter.h: a decoded video frame put on a device context as the display hardware of the
// time showed it. On the 256-colour palette display a palettised frame is drawn through the
// video's own palette, selected as a background palette (its indices show in the system slots
// that whoever realised it gave them); a true-colour frame takes the nearest colour of the system
// palette, through a table of 32768 colours filled as colours are met and emptied when the
// system palette changes.
// On the other displays frames keep their own colours (as near as the display has them).
// A painter keeps what it needs from frame to frame (the table, its buffer, a palette of system
// slots), so that a playing video allocates nothing per frame; of a frame it converts only what
// changed since the frame it converted before: the blocks the decoder says it wrote, when the
// frame follows that one and the decoder says, else the rows that differ from that frame's. Asked
// for the changes only, it draws only those when the screen still holds its last drawing
// untouched (frame_on_screen.h), else the whole frame.
// Elsewhere: which window and when (video_display.h).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/api/win_types.h"
#include "platform/gdi/colour.h"
#include "platform/mmsystem/changed_rows.h"
#include "platform/mmsystem/frame_on_screen.h"
#include "platform/mmsystem/video_decoder.h"

namespace platform::mmsystem {

// A palette of the 256 colours of a palettised frame's table, for it to show through.
HPALETTE CreateFramePalette(const VideoFrame& frame);

// How much of a frame to draw: all of it (a first frame, a repaint, anything after which the
// screen may not hold the last one), or what changed since the last one (a frame advance).
enum class PaintScope { WholeFrame, ChangedRows };

class FramePainter {
public:
    FramePainter() = default;
    ~FramePainter();
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    // Draws the frame with its top-left corner at (x, y), each pixel as zoom x zoom (1 or 2).
    void Paint(HDC dc, const VideoFrame& frame, HPALETTE palette, int x, int y, int zoom, PaintScope scope);

private:
    // Frame rows first .. end - 1, columns left .. right - 1.
    struct RowBand {
        std::uint32_t first;
        std::uint32_t end;
        std::uint32_t left;
        std::uint32_t right;
    };

    // The rows to hand a DIB of `bits` (8 or 24) for the frame: its own when they already are such
    // a DIB's rows (zoom 1, indices or blue-green-red, rows four-byte aligned), else m_rows made
    // by `convert(frameRow, dibRow, count)` for the pixels that changed, then zoomed. Sets the
    // DIB's height sign, and m_bands to what changed.
    template <typename Convert>
    const std::uint8_t* DibRows(const VideoFrame& frame, int zoom, int bits, bool reuse, LONG& height, Convert convert);
    // The changed blocks of a frame that follows the one converted last, converted (unless
    // `reuse`) and added to m_bands.
    template <typename Convert>
    void ConvertChangedBlocks(const VideoFrame& frame, std::size_t dibPixelBytes, bool reuse, Convert convert);
    // Makes m_bands one band holding them all. On the palette display every drawing is of an
    // 8-bit DIB, whose colour table GDI maps again at each call, at about the cost of copying
    // forty of its rows, so the changes are drawn in one call there.
    void JoinBands();
    // Marks rows first .. end - 1, columns left .. right - 1 changed in m_bands.
    void AddChanged(std::uint32_t first, std::uint32_t end, std::uint32_t left, std::uint32_t right);
    // Draws the DIB of `info` (`colours`: its table of 256 RGB colours, when it has one) and `rows`
    // (as DibRows gave them, for a frame drawn zoom times) with the palette it shows through
    // selected: the bands that changed when `scope` allows and the screen still holds the last
    // drawing, else all of it.
    void DrawFrame(HDC dc, const BITMAPINFO& info, const RGBQUAD* colours, const std::uint8_t* rows, int x, int y,
                   UINT usage, int zoom, PaintScope scope);
    // The table of slots for the system palette, emptied when the palette changed.
    void SlotsFor(const std::array<gdi::Rgb, 256>& system);
    // The system slot of each of `count` 15-bit colours.
    void SlotsOfKeys(const std::uint16_t* keys, std::uint8_t* slots, std::uint32_t count);
    std::uint8_t NearestSlot(std::uint32_t key);

    std::vector<std::uint8_t> m_rows;   // a frame converted or zoomed
    ChangedRows m_changed;              // the frame rows m_rows was made from, when compared
    RowsLayout m_convertedLayout;       // how m_rows was made,
    std::uint64_t m_convertedSerial = 0;  // and from which frame of a stream (0: none)
    std::vector<RowBand> m_bands;       // the rows of this frame that changed, in order
    FrameOnScreen m_onScreen;           // what the last drawing left on the screen
    std::vector<std::uint16_t> m_keys;  // the 15-bit colours of a row
    std::array<gdi::Rgb, 256> m_system{};
    std::vector<std::uint16_t> m_slots;  // system slot of each 15-bit colour met, for m_system
    std::uint64_t m_slotsMade = 0;       // how many times m_slots was emptied: which table it is
    HPALETTE m_slotPalette = 0;         // entries naming system slots 0..255
};

}  // namespace platform::mmsystem
