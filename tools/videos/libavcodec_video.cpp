// libavcodec_video.cpp: an AVI chunk is a packet's bytes as they stand.
#include "tools/videos/libavcodec_video.h"

#include "tools/videos/av_frames.h"

namespace videos {

std::optional<std::vector<EncodedFrame>> EncodeWithLibavcodec(const LibavcodecVideoCodec& codec,
                                                              const std::vector<Picture>& pictures, int framesPerSecond) {
    if (pictures.empty()) return std::nullopt;
    const CodecContextPtr encoder = OpenEncoder(codec.encoderName, [&](AVCodecContext& context) {
        context.width = pictures.front().width;
        context.height = pictures.front().height;
        context.pix_fmt = codec.input;
        context.time_base = AVRational{1, framesPerSecond};
        context.framerate = AVRational{framesPerSecond, 1};
        context.gop_size = framesPerSecond;
        context.keyint_min = framesPerSecond;
    }, codec.options);
    if (!encoder) return std::nullopt;

    std::vector<FramePtr> frames;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        frames.push_back(PictureFrame(pictures[i], codec.input, static_cast<std::int64_t>(i)));
    const auto packets = EncodeAll(*encoder, frames);
    if (!packets || packets->size() != pictures.size()) return std::nullopt;

    std::vector<EncodedFrame> encoded;
    for (const PacketPtr& packet : *packets) {
        const bool key = (packet->flags & AV_PKT_FLAG_KEY) != 0;
        encoded.push_back({std::vector<std::uint8_t>(packet->data, packet->data + packet->size), key});
    }
    return encoded;
}

}  // namespace videos
