// video1_encoder.h: pictures as frames of Microsoft Video 1 in its 8-bit palettised form ('CRAM',
// 8 bits a pixel, each an index into the video's colour table). A frame is cut into 4 x 4 blocks,
// sent from the bottom row of blocks up and left to right. A mask is 16 bits, little-endian, one
// bit a pixel from the block's bottom row up, left to right, lowest bit first. A block is sent as
// one of:
// - one index: (index, 0x80);
// - two indices: the mask, then the two indices; a set bit takes the first, a clear one the
//   second. The mask's top bit must be clear, so the block's last pixel takes the second;
// - eight indices, two for each 2 x 2 quadrant: the mask, then the pairs of the bottom-left,
//   bottom-right, top-left and top-right quadrants, a set bit taking its quadrant's first index.
//   The mask's high byte must be 0x90 or more; each pair starts with the index of its quadrant's
//   top-right pixel, so bits 13 and 15 are always set;
// - a skip of n blocks (1 to 1023), left as the frame before showed them: (n & 0xFF, 0x84 + (n >> 8)).
// A key frame sends every block, an inter frame skips those it need not change.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "tools/videos/encoded_frame.h"
#include "tools/videos/test_picture.h"

namespace videos {

// One picture as a key frame of one- and two-index blocks, exactly. Nothing when the picture is
// not whole, its width or height is not a multiple of 4, or a block holds more than two indices.
std::optional<std::vector<std::uint8_t>> EncodeVideo1Palettised(const Picture& picture);

struct Video1Settings {
    int keyFrameInterval = 15;  // a key frame every this many frames, the first frame one
    double bytePrice = 0;       // the error a byte is worth; 0: every block as close as it can be
};

// A film's frames one after another, each one index a pixel into `colours`, top row first. Each
// block takes the form that costs least: its error (the squared differences of the red, green and
// blue of the colours shown and the frame's, summed over its pixels) plus bytePrice for every
// byte it takes. One- and two-index blocks take the indices of the frame's block that leave the
// least error, an eight-index block the best pair for each quadrant; in an inter frame a skip
// costs the error of what the decoder already shows and no bytes.
class Video1FilmEncoder {
public:
    Video1FilmEncoder(int width, int height, std::vector<Rgb> colours, Video1Settings settings);

    // The next frame; nothing (and nothing changed) when the width or height is not a positive
    // multiple of 4, the table is empty or longer than 256, the key frame interval is not
    // positive, the price is negative, the indices do not fill the frame or one names no colour.
    std::optional<EncodedFrame> Encode(const std::vector<std::uint8_t>& indices);

    // What the decoder shows after the frames encoded so far, in the frames' form.
    const std::vector<std::uint8_t>& Shown() const { return m_shown; }

private:
    bool Takes(const std::vector<std::uint8_t>& indices) const;

    int m_width;
    int m_height;
    std::vector<Rgb> m_colours;
    std::vector<int> m_distance;  // between entries a and b at [a * m_colours.size() + b]
    std::unordered_map<std::uint32_t, std::uint8_t> m_nearest;  // entries nearest to colours met, by 0xRRGGBB
    Video1Settings m_settings;
    int m_framesEncoded = 0;
    std::vector<std::uint8_t> m_shown;
    std::vector<std::uint8_t> m_previous;  // the frame before, as it was given
};

}  // namespace videos
