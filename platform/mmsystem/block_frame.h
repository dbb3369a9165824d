// block_frame.h: the frame a block codec decodes into, kept from frame to frame (a delta frame
// writes over the one before), with the grid of 4 x 4 blocks it has written since it was last
// asked (video_decoder.h's changed blocks).
// Invariants: the pixels start black and every block unmarked; rows are a DIB's (four-byte
// aligned), top row first.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/mmsystem/video_decoder.h"

namespace platform::mmsystem {

class BlockFrame {
public:
    BlockFrame(std::uint32_t width, std::uint32_t height, std::uint32_t pixelBytes)
        : m_width(width),
          m_height(height),
          m_stride((static_cast<std::size_t>(width) * pixelBytes + 3) & ~static_cast<std::size_t>(3)),
          m_pixels(m_stride * height, 0),
          m_blocksWide((width + CHANGE_BLOCK_SIDE - 1) / CHANGE_BLOCK_SIDE),
          m_changed(static_cast<std::size_t>(m_blocksWide) * ((height + CHANGE_BLOCK_SIDE - 1) / CHANGE_BLOCK_SIDE), 0) {}

    std::uint32_t Width() const { return m_width; }
    std::uint32_t Height() const { return m_height; }
    std::size_t Stride() const { return m_stride; }
    std::uint8_t* Row(std::uint32_t y) { return m_pixels.data() + y * m_stride; }

    // Marks the blocks holding pixels x .. x + 3 of rows y .. y + 3 (x and y inside the frame).
    void MarkWritten(std::uint32_t x, std::uint32_t y) {
        if (((x | y) % CHANGE_BLOCK_SIDE) == 0) [[likely]] {  // a block of the grid
            m_changed[static_cast<std::size_t>(y / CHANGE_BLOCK_SIDE) * m_blocksWide + x / CHANGE_BLOCK_SIDE] = 1;
            return;
        }
        std::uint32_t right = std::min(x + CHANGE_BLOCK_SIDE, m_width) - 1;
        std::uint32_t bottom = std::min(y + CHANGE_BLOCK_SIDE, m_height) - 1;
        for (std::uint32_t row = y / CHANGE_BLOCK_SIDE; row <= bottom / CHANGE_BLOCK_SIDE; ++row) {
            for (std::uint32_t column = x / CHANGE_BLOCK_SIDE; column <= right / CHANGE_BLOCK_SIDE; ++column)
                m_changed[static_cast<std::size_t>(row) * m_blocksWide + column] = 1;
        }
    }
    // Forgets what was written: it is counted again from here.
    void ClearChanges() { std::fill(m_changed.begin(), m_changed.end(), 0); }

    // The frame as it stands, its changed blocks those written since ClearChanges.
    void Describe(VideoFrame& frame, FrameFormat format) const {
        frame.width = m_width;
        frame.height = m_height;
        frame.format = format;
        frame.top = m_pixels.data();
        frame.stride = static_cast<std::ptrdiff_t>(m_stride);
        frame.changedBlocks = m_changed.data();
    }

private:
    std::uint32_t m_width;
    std::uint32_t m_height;
    std::size_t m_stride;
    std::vector<std::uint8_t> m_pixels;
    std::uint32_t m_blocksWide;
    std::vector<std::uint8_t> m_changed;
};

}  // namespace platform::mmsystem
