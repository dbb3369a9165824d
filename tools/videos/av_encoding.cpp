// av_encoding.cpp: after each frame is sent, whatever packets are ready are taken, so encoders
// that hold frames back and those that do not are run the same way.
#include "tools/videos/av_encoding.h"

extern "C" {
#include <libavutil/dict.h>
}

namespace videos {
namespace {

// Takes the packets ready now; false on an encoder error.
bool ReceivePackets(AVCodecContext& encoder, std::vector<PacketPtr>& packets) {
    for (;;) {
        PacketPtr packet(av_packet_alloc());
        if (!packet) return false;
        const int result = avcodec_receive_packet(&encoder, packet.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
        if (result < 0) return false;
        packets.push_back(std::move(packet));
    }
}

}  // namespace

CodecContextPtr OpenEncoder(const char* name, const std::function<void(AVCodecContext&)>& configure,
                            const std::vector<EncoderOption>& options) {
    const AVCodec* codec = avcodec_find_encoder_by_name(name);
    if (!codec) return nullptr;
    CodecContextPtr encoder(avcodec_alloc_context3(codec));
    if (!encoder) return nullptr;
    encoder->thread_count = 1;
    encoder->flags |= AV_CODEC_FLAG_BITEXACT;
    configure(*encoder);
    AVDictionary* unused = nullptr;  // what the encoder leaves of the options is what it does not know
    for (const auto& [option, value] : options) av_dict_set(&unused, option, value, 0);
    const bool opened = avcodec_open2(encoder.get(), codec, &unused) >= 0 && av_dict_count(unused) == 0;
    av_dict_free(&unused);
    return opened ? std::move(encoder) : nullptr;
}

std::optional<std::vector<PacketPtr>> EncodeAll(AVCodecContext& encoder, const std::vector<FramePtr>& frames) {
    std::vector<PacketPtr> packets;
    for (const FramePtr& frame : frames) {
        if (!frame || avcodec_send_frame(&encoder, frame.get()) < 0) return std::nullopt;
        if (!ReceivePackets(encoder, packets)) return std::nullopt;
    }
    if (avcodec_send_frame(&encoder, nullptr) < 0 || !ReceivePackets(encoder, packets)) return std::nullopt;
    return packets;
}

}  // namespace videos
