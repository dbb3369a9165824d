// libavcodec_video.cpp: an AVI chunk is a packet's bytes as they stand.
#include "tools/videos/libavcodec_video.h"

#include "tools/videos/av_frames.h"

namespace videos {

// Numbers the pictures from 0 and hands them on to EncodeFramesWithLibavcodec. The first picture
// alone sets the encoder's size, so the others need to match it.
std::optional<std::vector<EncodedFrame>> EncodeWithLibavcodec(const LibavcodecVideoCodec& codec,
                                                              const std::vector<Picture>& pictures, int framesPerSecond) {
    if (pictures.empty()) return std::nullopt;
    std::vector<FramePtr> frames;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        frames.push_back(PictureFrame(pictures[i], codec.input, static_cast<std::int64_t>(i)));
    return EncodeFramesWithLibavcodec(codec, pictures.front().width, pictures.front().height, frames, framesPerSecond);
}

std::optional<std::vector<EncodedFrame>> EncodeFramesWithLibavcodec(const LibavcodecVideoCodec& codec, int width,
                                                                    int height, const std::vector<FramePtr>& frames,
                                                                    int framesPerSecond) {
    if (frames.empty()) return std::nullopt;
    // The settings are made in a callback because width, height, pixel format and time base must
    // be in place before a libavcodec encoder is opened.
    const CodecContextPtr encoder = OpenEncoder(codec.encoderName, [&](AVCodecContext& context) {
        context.width = width;
        context.height = height;
        context.pix_fmt = codec.input;
        // One tick lasts one frame, so a frame's number is its timestamp: at 15 frames a second,
        // frame 30 falls at 2 seconds.
        context.time_base = AVRational{1, framesPerSecond};
        context.framerate = AVRational{framesPerSecond, 1};
        context.gop_size = framesPerSecond;
        context.keyint_min = framesPerSecond;
    }, codec.options);
    if (!encoder) return std::nullopt;

    const auto packets = EncodeAll(*encoder, frames);
    // The result carries no timestamps, so a frame's place in it is its only link to its picture;
    // a missing or extra packet would shift those after it.
    if (!packets || packets->size() != frames.size()) return std::nullopt;

    std::vector<EncodedFrame> encoded;
    for (const PacketPtr& packet : *packets) {
        const bool key = (packet->flags & AV_PKT_FLAG_KEY) != 0;
        // The bytes are copied out, so the result does not depend on the packets.
        encoded.push_back({std::vector<std::uint8_t>(packet->data, packet->data + packet->size), key});
    }
    return encoded;
}

}  // namespace videos
