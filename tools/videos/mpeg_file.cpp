// mpeg_file.cpp: both streams are encoded whole first, then handed to the muxer in time order,
// so the interleaving depends on the timestamps alone. The video is at a constant rate, every
// frame padded up to it: small frames would share PES packets, and only the first frame of a
// packet gets a timestamp, so libavformat would find the last one well before the end and read
// the file as shorter than it is. The stream is built in memory (a dynamic buffer) and answered as
// bytes, like the AVI files.
#include "tools/videos/mpeg_file.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <cstring>

#include "tools/videos/av_encoding.h"
#include "tools/videos/av_frames.h"

namespace videos {
namespace {

constexpr std::int64_t VIDEO_BITS_PER_SECOND = 600000;
constexpr int VIDEO_BUFFER_BITS = 40 * 1024 * 8;
constexpr std::int64_t SOUND_BITS_PER_SECOND = 96000;

// The muxer's output in memory, freed with it when the muxer goes without finishing.
class MemoryOutput {
public:
    explicit MemoryOutput(AVFormatContext& muxer) : m_muxer(muxer) {}
    ~MemoryOutput() { Take(); }
    MemoryOutput(const MemoryOutput&) = delete;
    MemoryOutput& operator=(const MemoryOutput&) = delete;

    bool Open() { return avio_open_dyn_buf(&m_muxer.pb) >= 0; }
    std::vector<std::uint8_t> Take() {
        if (!m_muxer.pb) return {};
        std::uint8_t* buffer = nullptr;
        const int size = avio_close_dyn_buf(m_muxer.pb, &buffer);
        m_muxer.pb = nullptr;
        std::vector<std::uint8_t> bytes(buffer, buffer + size);
        av_free(buffer);
        return bytes;
    }

private:
    AVFormatContext& m_muxer;
};

CodecContextPtr OpenVideoEncoder(const MpegContent& content) {
    return OpenEncoder("mpeg1video", [&](AVCodecContext& context) {
        context.width = content.pictures.front().width;
        context.height = content.pictures.front().height;
        context.pix_fmt = AV_PIX_FMT_YUV420P;
        context.time_base = AVRational{1, content.framesPerSecond};
        context.framerate = AVRational{content.framesPerSecond, 1};
        context.gop_size = content.framesPerSecond;
        context.max_b_frames = 0;
        context.bit_rate = VIDEO_BITS_PER_SECOND;
        context.rc_min_rate = VIDEO_BITS_PER_SECOND;
        context.rc_max_rate = VIDEO_BITS_PER_SECOND;
        context.rc_buffer_size = VIDEO_BUFFER_BITS;
    });
}

CodecContextPtr OpenSoundEncoder(const MpegContent& content) {
    return OpenEncoder("mp2", [&](AVCodecContext& context) {
        context.sample_fmt = AV_SAMPLE_FMT_S16;
        context.sample_rate = content.samplesPerSecond;
        av_channel_layout_default(&context.ch_layout, 1);
        context.time_base = AVRational{1, content.samplesPerSecond};
        context.bit_rate = SOUND_BITS_PER_SECOND;
    });
}

struct EncodedStream {
    CodecContextPtr encoder;
    std::vector<PacketPtr> packets;
    AVStream* stream = nullptr;
};

// The stream takes the encoder's parameters and its side data, where the video's buffer size is,
// which the muxer writes into the system header.
bool AddStream(AVFormatContext& muxer, EncodedStream& encoded) {
    encoded.stream = avformat_new_stream(&muxer, nullptr);
    if (!encoded.stream) return false;
    if (avcodec_parameters_from_context(encoded.stream->codecpar, encoded.encoder.get()) < 0) return false;
    encoded.stream->time_base = encoded.encoder->time_base;
    for (int i = 0; i < encoded.encoder->nb_coded_side_data; ++i) {
        const AVPacketSideData& data = encoded.encoder->coded_side_data[i];
        std::uint8_t* copy = av_stream_new_side_data(encoded.stream, data.type, data.size);
        if (!copy) return false;
        std::memcpy(copy, data.data, data.size);
    }
    return true;
}

bool Mux(AVFormatContext& muxer, EncodedStream& source, std::size_t at) {
    AVPacket& packet = *source.packets[at];
    av_packet_rescale_ts(&packet, source.encoder->time_base, source.stream->time_base);
    packet.stream_index = source.stream->index;
    return av_interleaved_write_frame(&muxer, &packet) >= 0;
}

// Hands both streams' packets to the muxer, earliest decoding time first.
bool MuxInTimeOrder(AVFormatContext& muxer, EncodedStream& video, EncodedStream& sound) {
    std::size_t v = 0, s = 0;
    while (v < video.packets.size() || s < sound.packets.size()) {
        const bool videoNext = s == sound.packets.size() ||
                               (v < video.packets.size() &&
                                av_compare_ts(video.packets[v]->dts, video.encoder->time_base, sound.packets[s]->dts,
                                              sound.encoder->time_base) <= 0);
        if (!(videoNext ? Mux(muxer, video, v++) : Mux(muxer, sound, s++))) return false;
    }
    return av_interleaved_write_frame(&muxer, nullptr) >= 0;
}

std::optional<std::vector<std::uint8_t>> MuxStreams(EncodedStream& video, EncodedStream& sound) {
    AVFormatContext* opened = nullptr;
    if (avformat_alloc_output_context2(&opened, nullptr, "mpeg", nullptr) < 0) return std::nullopt;
    const FormatContextPtr muxer(opened);
    muxer->flags |= AVFMT_FLAG_BITEXACT;
    MemoryOutput output(*muxer);
    if (!AddStream(*muxer, video) || !AddStream(*muxer, sound) || !output.Open()) return std::nullopt;
    if (avformat_write_header(muxer.get(), nullptr) < 0) return std::nullopt;
    if (!MuxInTimeOrder(*muxer, video, sound) || av_write_trailer(muxer.get()) < 0) return std::nullopt;
    return output.Take();
}

}  // namespace

std::optional<std::vector<std::uint8_t>> WriteMpeg1(const MpegContent& content) {
    if (content.pictures.empty() || content.sound.empty()) return std::nullopt;
    EncodedStream video{OpenVideoEncoder(content), {}, nullptr};
    EncodedStream sound{OpenSoundEncoder(content), {}, nullptr};
    if (!video.encoder || !sound.encoder) return std::nullopt;

    std::vector<FramePtr> pictureFrames;
    for (std::size_t i = 0; i < content.pictures.size(); ++i)
        pictureFrames.push_back(PictureFrame(content.pictures[i], AV_PIX_FMT_YUV420P, static_cast<std::int64_t>(i)));
    auto videoPackets = EncodeAll(*video.encoder, pictureFrames);
    const auto soundFrames = SoundFrames(content.sound, sound.encoder->frame_size, content.samplesPerSecond);
    auto soundPackets = EncodeAll(*sound.encoder, soundFrames);
    if (!videoPackets || !soundPackets) return std::nullopt;
    video.packets = std::move(*videoPackets);
    sound.packets = std::move(*soundPackets);
    return MuxStreams(video, sound);
}

}  // namespace videos
