// video1_decoder.cpp: one pass over the blocks, bottom row of blocks first; a block's colours are
// read into a table of up to eight, and each pixel takes the entry its mask bit (and, for eight
// colours, its quadrant) names.
#include "platform/mmsystem/video1_decoder.h"

#include <bit>
#include <cstring>
#include <limits>

namespace platform::mmsystem {

namespace {

static_assert(std::endian::native == std::endian::little, "16-bit pixels are kept as little-endian words");

constexpr std::uint32_t SIDE = 4;
constexpr std::uint8_t SKIP = 0x84;
constexpr std::uint8_t SKIP_MASK = 0xFC;
constexpr std::uint8_t ONE_COLOUR = 0x80;
constexpr std::uint8_t EIGHT_COLOURS_8BIT = 0x90;
constexpr std::uint16_t EIGHT_COLOURS_16BIT = 0x8000;

template <typename Pixel>
Pixel ReadPixel(const std::uint8_t* at) {
    Pixel value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// The block whose bottom row starts at `bottom` (rows `stride` bytes apart, going up), each pixel
// the entry of `colours` its mask bit names: a set bit the first of its pair, the pair its
// quadrant's with QUADRANTS, else the only one.
template <typename Pixel, bool QUADRANTS>
void PutBlock(std::uint8_t* bottom, std::size_t stride, std::uint32_t mask, const Pixel* colours) {
    for (std::uint32_t up = 0; up < SIDE; ++up) {
        Pixel row[SIDE];
        for (std::uint32_t x = 0; x < SIDE; ++x, mask >>= 1) {
            std::uint32_t pair = QUADRANTS ? ((up & 2) << 1) + (x & 2) : 0;
            row[x] = colours[pair + ((mask & 1) ^ 1)];
        }
        std::memcpy(bottom - up * stride, row, sizeof row);
    }
}

}  // namespace

Video1Decoder::Video1Decoder(std::uint32_t width, std::uint32_t height, int bits)
    : m_bits(bits == 8 ? 8 : 16), m_frame(width, height, static_cast<std::uint32_t>(m_bits / 8)) {}

bool Video1Decoder::Decode(std::span<const std::uint8_t> data) {
    if (m_bits == 8) {
        DecodeBlocks<std::uint8_t>(data);
    } else {
        DecodeBlocks<std::uint16_t>(data);
    }
    return true;
}

template <typename Pixel>
void Video1Decoder::DecodeBlocks(std::span<const std::uint8_t> data) {
    constexpr bool WIDE = sizeof(Pixel) == 2;
    const std::uint32_t blocksWide = m_frame.Width() / SIDE;
    const std::uint8_t* at = data.data();
    const std::uint8_t* end = at + data.size();
    // The next block: its row of blocks (from the top) and column; rows run out below 0.
    std::uint32_t blockRow = m_frame.Height() / SIDE;
    std::uint32_t column = blocksWide;
    while (blocksWide > 0) {
        if (column == blocksWide) {
            if (blockRow == 0) return;
            --blockRow;
            column = 0;
        }
        if (end - at < 2) return;
        std::uint8_t low = at[0];
        std::uint8_t high = at[1];
        at += 2;
        if ((high & SKIP_MASK) == SKIP) {
            // This block and count - 1 more; a count of 0 leaves the rest of the frame.
            std::uint32_t count = (static_cast<std::uint32_t>(high - SKIP) << 8) | low;
            if (count == 0) return;
            column += count;
            while (column > blocksWide) {
                if (blockRow == 0) return;
                --blockRow;
                column -= blocksWide;
            }
            continue;
        }
        std::uint32_t mask = static_cast<std::uint32_t>(high) << 8 | low;
        Pixel colours[8];
        bool quadrants = false;
        if (high >= ONE_COLOUR && (WIDE || high < EIGHT_COLOURS_8BIT)) {
            colours[0] = WIDE ? static_cast<Pixel>(mask) : static_cast<Pixel>(low);
            mask = 0xFFFF;  // every pixel the first colour
        } else {
            if constexpr (WIDE) {
                if (end - at < 4) return;
                quadrants = (ReadPixel<std::uint16_t>(at) & EIGHT_COLOURS_16BIT) != 0;
            } else {
                quadrants = high >= EIGHT_COLOURS_8BIT;
            }
            std::size_t count = quadrants ? 8 : 2;
            if (static_cast<std::size_t>(end - at) < count * sizeof(Pixel)) return;
            for (std::size_t i = 0; i < count; ++i) colours[i] = ReadPixel<Pixel>(at + i * sizeof(Pixel));
            at += count * sizeof(Pixel);
        }
        std::uint8_t* bottom = m_frame.Row(blockRow * SIDE + SIDE - 1) + column * SIDE * sizeof(Pixel);
        if (quadrants) {
            PutBlock<Pixel, true>(bottom, m_frame.Stride(), mask, colours);
        } else {
            PutBlock<Pixel, false>(bottom, m_frame.Stride(), mask, colours);
        }
        m_frame.MarkWritten(column * SIDE, blockRow * SIDE);
        ++column;
    }
}

void Video1Decoder::Describe(VideoFrame& frame) const {
    m_frame.Describe(frame, m_bits == 8 ? FrameFormat::Indexed8 : FrameFormat::Rgb555);
    frame.colours = m_colours;
}

}  // namespace platform::mmsystem
