// video_decoder.h: the seam between the MCI video drivers and whatever decodes video files: a
// file's bytes opened as a stream of frames (8-bit indices with their colour table, or true colour)
// and its sound track as PCM. MCI decides which frame shows when; the decoder only turns a frame
// number into pixels. The machine's decoder is FFmpeg's (ffmpeg_video.h); nothing above MMSYSTEM
// knows which one it is.
// Invariants: a stream that opened has a size of 1..MAX_VIDEO_SIDE on each side and at least one
// frame; every frame it gives has that size; a stream never reads outside the bytes it was given.
// Elsewhere: the drivers that show the frames (video_media.h, video_display.h).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/api/gdi_bitmap.h"
#include "platform/mmsystem/audio_output.h"

namespace platform::mmsystem {

constexpr std::uint32_t MAX_VIDEO_SIDE = 4096;

// Which driver's files: the AVI driver's RIFF AVI files, or the MPEG driver's MPEG-1 streams.
enum class VideoContainer { Avi, Mpeg };

struct VideoInfo {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t frames = 0;             // as the container counts them
    std::uint32_t microSecPerFrame = 0;   // as the container gives the rate
    bool palettised = false;              // frames are 8-bit indices into a colour table of their own
};

// How a frame's pixels are stored: indices into its colour table, or true colour as the codecs of
// the time gave it (blue, green, red bytes; red, green, blue bytes; 5-5-5 bits, red highest, in a
// little-endian word).
enum class FrameFormat { Indexed8, Bgr24, Rgb24, Rgb555 };

// The side of the blocks a decoder may say changed: a frame's grid of them starts at its top-left
// corner, the last column and row cut by the frame's edges.
constexpr std::uint32_t CHANGE_BLOCK_SIDE = 4;

struct VideoFrame {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    FrameFormat format = FrameFormat::Indexed8;
    const std::uint8_t* top = nullptr;  // the top row
    std::ptrdiff_t stride = 0;          // from a row to the one below it; negative when stored bottom-up
    std::array<RGBQUAD, 256> colours{};  // the colour table of an indexed frame
    // This frame as its stream gave it, unique in the process (0: not given by a stream), and the
    // frame the stream gave just before it (0: none since it started decoding again).
    std::uint64_t serial = 0;
    std::uint64_t follows = 0;
    // When the decoder knows them, the blocks in which this frame may differ from frame `follows`:
    // a flag a block, rows of blocks from the top, BlocksWide() a row; null when it does not say.
    const std::uint8_t* changedBlocks = nullptr;

    bool Palettised() const { return format == FrameFormat::Indexed8; }
    const std::uint8_t* Row(std::uint32_t y) const { return top + static_cast<std::ptrdiff_t>(y) * stride; }
    std::uint32_t BlocksWide() const { return (width + CHANGE_BLOCK_SIDE - 1) / CHANGE_BLOCK_SIDE; }
    std::uint32_t BlocksHigh() const { return (height + CHANGE_BLOCK_SIDE - 1) / CHANGE_BLOCK_SIDE; }
};

struct VideoSound {
    PcmFormat format;
    std::shared_ptr<const std::vector<std::uint8_t>> samples;  // whole sample frames
};

class VideoStream {
public:
    virtual ~VideoStream() = default;
    virtual const VideoInfo& Info() const = 0;
    // Frame `index` (0 .. frames - 1), its pixels valid until the next call. Frames asked for in order cost
    // one decode each; an earlier one is decoded again from the start. nullptr when it cannot be
    // had (damaged data, or fewer frames than the container counted): the caller keeps what it
    // showed.
    virtual const VideoFrame* Frame(std::uint32_t index) = 0;
    // The whole sound track, decoded; nullptr samples when the file has none.
    virtual const VideoSound& Sound() const = 0;
};

class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;
    // Opens the file held in `bytes`; nullptr, with a reason in plain words, when it cannot be
    // read, or holds a codec outside those the drivers of the time played.
    virtual std::unique_ptr<VideoStream> Open(std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                              VideoContainer container, std::string& reason) = 0;
};

// Installs the current machine's decoder; null puts FFmpeg's back.
void SetVideoDecoder(std::unique_ptr<VideoDecoder> decoder);

}  // namespace platform::mmsystem
