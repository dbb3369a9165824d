// video1_decoder.h: Microsoft Video 1 ('CRAM', 'MSVC'), 8-bit palettised and 16-bit 5-5-5, decoded
// here rather than by FFmpeg, because a delta frame of it names exactly the 4 x 4 blocks it
// rewrites and FFmpeg's decoder keeps that to itself: knowing them, a playing video converts and
// draws only those blocks instead of comparing every row with the frame before. The pixels are
// exactly FFmpeg's (a test decodes every frame both ways).
// A frame is cut into 4 x 4 blocks, sent from the bottom row of blocks up and left to right
// (columns and rows past the last whole block are never written). A block's first word (little-
// endian) is its mask, one bit a pixel from the block's bottom row up, left to right, lowest bit
// first, unless it says otherwise:
// - a skip, high byte 0x84..0x87: (high byte - 0x84) x 256 + low byte blocks, this one included,
//   keep what the frame before showed;
// - one colour, high byte 0x80 or more (8-bit: below 0x90): the whole block in it (8-bit: the low
//   byte; 16-bit: the word itself);
// - two colours (8-bit: high byte below 0x80; 16-bit: the first colour's top bit clear): a set bit
//   takes the first, a clear one the second;
// - eight colours (8-bit: high byte 0x90 or more; 16-bit: the first colour's top bit set): a pair
//   for each 2 x 2 quadrant (bottom-left, bottom-right, top-left, top-right), a set bit taking its
//   quadrant's first.
// Data that ends early leaves the blocks it did not reach as they were.
// Invariants: every write stays inside the frame; the frame and its colour table start black.
// Elsewhere: the stream that feeds it packets (ffmpeg_video.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/api/gdi_bitmap.h"
#include "platform/mmsystem/block_decoder.h"
#include "platform/mmsystem/block_frame.h"
#include "platform/mmsystem/video_decoder.h"

namespace platform::mmsystem {

class Video1Decoder final : public BlockDecoder {
public:
    // `bits` is 8 or 16; the size is the stream's, each side 1..MAX_VIDEO_SIDE.
    Video1Decoder(std::uint32_t width, std::uint32_t height, int bits);

    // Every frame's data gives a frame.
    bool Decode(std::span<const std::uint8_t> data) override;
    void SetColours(const std::array<RGBQUAD, 256>& colours) override { m_colours = colours; }
    void ClearChanges() override { m_frame.ClearChanges(); }
    void Describe(VideoFrame& frame) const override;

private:
    template <typename Pixel>
    void DecodeBlocks(std::span<const std::uint8_t> data);

    int m_bits;
    BlockFrame m_frame;
    std::array<RGBQUAD, 256> m_colours{};
};

}  // namespace platform::mmsystem
