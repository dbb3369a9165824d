// cinepak_decoder.h: Cinepak ('cvid') in true colour, decoded here rather than by FFmpeg for the
// same reason as Video 1 (video1_decoder.h): a delta frame names the 4 x 4 blocks it rewrites. The
// pixels are exactly FFmpeg's (a test decodes every frame both ways), kept blue, green, red, so
// that the frame's rows are a DIB's and are drawn as they are.
// A frame: a flag byte, its size (24 bits), width, height and strip count (16 bits each, all
// big-endian), then the strips (at most 32 are read). A strip: an id byte, its size (24 bits,
// header included), top, left, bottom, right (16 bits; a top of 0 places it below the strip
// before, its bottom then read as its height), then chunks of an id byte and a 24-bit size
// (header included) up to its vectors chunk:
// - codebooks, 0x20-0x27: bit 1 clear the strip's V4 book, set its V1 book; bit 2 set entries of
//   four luminances (grey), clear four luminances and a signed U and V, each colour red = Y + 2V,
//   green = Y - U / 2 - V, blue = Y + 2U, clamped; bit 0 set only the entries a 32-bit flag word
//   (highest bit first) marks, else the book from entry 0 on;
// - vectors, 0x30-0x32: the strip's blocks, rows of them from its top, left to right: 0x32 every
//   block a V1 index (one entry, each colour a 2 x 2 square); 0x30 a flag bit a block, set for
//   four V4 indices (an entry a 2 x 2 quadrant, top-left, top-right, bottom-left, bottom-right),
//   clear for one V1; 0x31 a flag bit first, clear to leave the block as it was.
// A strip's books start from the strip before's in the same frame unless the frame's flag byte
// has bit 0 set, then from its own of the frame before. Data that ends early, or a strip outside
// the frame, ends the frame there.
// Invariants: every write stays inside the frame; only frames whose sides are multiples of 4 are
// decoded here (FFmpeg takes the others).
// Elsewhere: the stream that feeds it packets (ffmpeg_video.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <cstddef>
#include <span>

#include "platform/mmsystem/block_decoder.h"
#include "platform/mmsystem/block_frame.h"
#include "platform/mmsystem/video_decoder.h"

namespace platform::mmsystem {

class CinepakDecoder final : public BlockDecoder {
public:
    // Whether frames of this size are decoded here.
    static bool Takes(std::uint32_t width, std::uint32_t height) { return width % 4 == 0 && height % 4 == 0; }

    CinepakDecoder(std::uint32_t width, std::uint32_t height) : m_frame(width, height, 3) {}

    // False for a frame header too short for its strips, or whose first strip's size is absurd.
    bool Decode(std::span<const std::uint8_t> data) override;
    void SetColours(const std::array<RGBQUAD, 256>&) override {}  // true colour: no table
    void ClearChanges() override { m_frame.ClearChanges(); }
    void Describe(VideoFrame& frame) const override { m_frame.Describe(frame, FrameFormat::Bgr24); }

private:
    static constexpr std::size_t MOST_STRIPS = 32;
    using Entry = std::array<std::uint8_t, 12>;    // a V4 entry: four colours, blue, green, red
    using V1Entry = std::array<std::uint8_t, 24>;  // a V1 entry as its block's upper and lower rows
    struct Books {
        std::array<V1Entry, 256> v1{};
        std::array<Entry, 256> v4{};
    };
    struct Strip {
        std::uint32_t top, left, bottom, right;
    };

    // False when the strip lies outside the frame, has no vectors, or its data ends early: the
    // frame ends there.
    bool DecodeStrip(Books& books, const Strip& strip, const std::uint8_t* at, const std::uint8_t* end);
    bool DecodeVectors(const Books& books, const Strip& strip, std::uint8_t id, const std::uint8_t* at,
                       const std::uint8_t* end);
    void PutV1(const V1Entry& entry, std::uint32_t x, std::uint32_t y);
    void PutV4(const Entry* const quadrants[4], std::uint32_t x, std::uint32_t y);

    BlockFrame m_frame;
    std::array<Books, MOST_STRIPS> m_books{};
    std::size_t m_filmSkip = SIZE_MAX;  // bytes after the frame header in Sega FILM's frames; unknown yet
};

}  // namespace platform::mmsystem
