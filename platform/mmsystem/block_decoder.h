// block_decoder.h: the platform's own decoders of the block codecs whose frames name the blocks
// they rewrite (Video 1, Cinepak), as the stream that reads their files sees them. Each keeps its
// frame from one frame to the next and marks the blocks written since it was last asked.
// Elsewhere: video1_decoder.h, cinepak_decoder.h; the stream (ffmpeg_video.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/api/gdi_bitmap.h"
#include "platform/mmsystem/video_decoder.h"

namespace platform::mmsystem {

class BlockDecoder {
public:
    virtual ~BlockDecoder() = default;
    // Decodes one frame's data over the frame before, marking the blocks it wrote. False, with
    // nothing changed, for data FFmpeg's decoder gives no frame for.
    virtual bool Decode(std::span<const std::uint8_t> data) = 0;
    // The colour table of a palettised video, as the file's palette gives it.
    virtual void SetColours(const std::array<RGBQUAD, 256>& colours) = 0;
    // Forgets which blocks were written: they are counted again from here.
    virtual void ClearChanges() = 0;
    // The frame as it stands, described in `frame` (its pixels stay the decoder's), its changed
    // blocks those written since ClearChanges.
    virtual void Describe(VideoFrame& frame) const = 0;
};

}  // namespace platform::mmsystem
