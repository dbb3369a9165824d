// ffmpeg_video.cpp: FFmpeg reading from memory through a custom I/O context whose reads and seeks
// stay inside the file's bytes. A stream keeps one demuxer and decoder for the frames, decoding
// forward; a frame earlier than the last one starts them again from the beginning, which is right
// for every codec here (delta frames need the frames before them). The sound track is read once,
// by a demuxer of its own, when the file is opened.
#include "platform/mmsystem/ffmpeg_video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <mutex>
#include <span>

#include "platform/mmsystem/cinepak_decoder.h"
#include "platform/mmsystem/video1_decoder.h"

namespace platform::mmsystem {

namespace {

constexpr int IO_BUFFER_BYTES = 32 * 1024;
// A decoded sound track above this is not a title's: it is refused rather than held.
constexpr std::size_t MAX_SOUND_BYTES = 64u * 1024u * 1024u;
constexpr AVCodecID AVI_VIDEO_CODECS[] = {AV_CODEC_ID_RAWVIDEO, AV_CODEC_ID_MSRLE, AV_CODEC_ID_MSVIDEO1,
                                          AV_CODEC_ID_CINEPAK};
constexpr AVCodecID AVI_SOUND_CODECS[] = {AV_CODEC_ID_PCM_U8, AV_CODEC_ID_PCM_S16LE, AV_CODEC_ID_ADPCM_MS,
                                          AV_CODEC_ID_ADPCM_IMA_WAV};
constexpr AVCodecID MPEG_VIDEO_CODECS[] = {AV_CODEC_ID_MPEG1VIDEO};
constexpr AVCodecID MPEG_SOUND_CODECS[] = {AV_CODEC_ID_MP1, AV_CODEC_ID_MP2};

template <std::size_t N>
bool Accepted(const AVCodecID (&codecs)[N], AVCodecID id) {
    return std::find(std::begin(codecs), std::end(codecs), id) != std::end(codecs);
}

bool AcceptedVideo(VideoContainer container, AVCodecID id) {
    return container == VideoContainer::Avi ? Accepted(AVI_VIDEO_CODECS, id) : Accepted(MPEG_VIDEO_CODECS, id);
}

bool AcceptedSound(VideoContainer container, AVCodecID id) {
    return container == VideoContainer::Avi ? Accepted(AVI_SOUND_CODECS, id) : Accepted(MPEG_SOUND_CODECS, id);
}

std::string ErrorText(int error) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}

// FFmpeg speaks through the event log, not on the terminal.
void SilenceLibraryLog() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

struct MemoryInput {
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    std::int64_t position = 0;
};

int ReadInput(void* opaque, std::uint8_t* buffer, int size) {
    auto* input = static_cast<MemoryInput*>(opaque);
    std::int64_t total = static_cast<std::int64_t>(input->bytes->size());
    std::int64_t left = total - input->position;
    if (left <= 0) return AVERROR_EOF;
    int count = static_cast<int>(std::min<std::int64_t>(left, size));
    std::memcpy(buffer, input->bytes->data() + input->position, static_cast<std::size_t>(count));
    input->position += count;
    return count;
}

std::int64_t SeekInput(void* opaque, std::int64_t offset, int whence) {
    auto* input = static_cast<MemoryInput*>(opaque);
    std::int64_t total = static_cast<std::int64_t>(input->bytes->size());
    if ((whence & AVSEEK_SIZE) != 0) return total;
    std::int64_t base = 0;
    switch (whence & ~AVSEEK_FORCE) {
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = input->position; break;
        case SEEK_END: base = total; break;
        default: return AVERROR(EINVAL);
    }
    std::int64_t target = base + offset;
    if (target < 0 || target > total) return AVERROR(EINVAL);
    input->position = target;
    return target;
}

// One pass over the file: its container opened from memory, and the streams found.
class Demuxer {
public:
    static std::unique_ptr<Demuxer> Open(std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                         VideoContainer container, std::string& reason) {
        std::unique_ptr<Demuxer> demuxer(new Demuxer(std::move(bytes)));
        if (!demuxer->Start(container, reason)) return nullptr;
        return demuxer;
    }
    ~Demuxer() {
        avformat_close_input(&m_format);
        if (m_io != nullptr) av_freep(&m_io->buffer);
        avio_context_free(&m_io);
    }
    Demuxer(const Demuxer&) = delete;
    Demuxer& operator=(const Demuxer&) = delete;

    AVFormatContext* Format() const { return m_format; }
    int BestStream(AVMediaType type) const { return av_find_best_stream(m_format, type, -1, -1, nullptr, 0); }
    // The next packet of stream `index`; false at the end of the file or when it cannot be read.
    bool NextPacket(int index, AVPacket* packet) {
        for (;;) {
            av_packet_unref(packet);
            if (av_read_frame(m_format, packet) < 0) return false;
            if (packet->stream_index == index) return true;
        }
    }

private:
    explicit Demuxer(std::shared_ptr<const std::vector<std::uint8_t>> bytes) { m_input.bytes = std::move(bytes); }

    bool Start(VideoContainer container, std::string& reason) {
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(IO_BUFFER_BYTES));
        if (buffer == nullptr) return Fail(reason, "there is no memory to read it");
        m_io = avio_alloc_context(buffer, IO_BUFFER_BYTES, 0, &m_input, &ReadInput, nullptr, &SeekInput);
        if (m_io == nullptr) {
            av_free(buffer);
            return Fail(reason, "there is no memory to read it");
        }
        m_format = avformat_alloc_context();
        if (m_format == nullptr) return Fail(reason, "there is no memory to read it");
        m_format->pb = m_io;
        m_format->flags |= AVFMT_FLAG_CUSTOM_IO;
        const AVInputFormat* format = av_find_input_format(container == VideoContainer::Avi ? "avi" : "mpeg");
        int error = avformat_open_input(&m_format, nullptr, format, nullptr);
        if (error < 0) return Fail(reason, "it cannot be read as a video file (" + ErrorText(error) + ")");
        error = avformat_find_stream_info(m_format, nullptr);
        if (error < 0) return Fail(reason, "its streams cannot be read (" + ErrorText(error) + ")");
        return true;
    }
    static bool Fail(std::string& reason, std::string text) {
        reason = std::move(text);
        return false;
    }

    MemoryInput m_input;
    AVIOContext* m_io = nullptr;
    AVFormatContext* m_format = nullptr;
};

struct CodecDeleter {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
using CodecContext = std::unique_ptr<AVCodecContext, CodecDeleter>;

struct PacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;

struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;

CodecContext OpenCodec(const AVStream* stream, std::string& reason) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (codec == nullptr) {
        reason = "this machine has no decoder for its " + std::string(avcodec_get_name(stream->codecpar->codec_id));
        return nullptr;
    }
    CodecContext context(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), stream->codecpar) < 0) {
        reason = "its decoder cannot be set up";
        return nullptr;
    }
    context->thread_count = 1;  // the same frames on every run
    context->flags |= AV_CODEC_FLAG_BITEXACT;
    if (int error = avcodec_open2(context.get(), codec, nullptr); error < 0) {
        reason = "its " + std::string(codec->name) + " data cannot be decoded (" + ErrorText(error) + ")";
        return nullptr;
    }
    return context;
}

// Receives the next frame of `codec`, feeding it packets of `stream` from `demuxer` as it asks;
// at the end of the file the decoder is drained. False when no frame is left.
bool ReceiveFrame(Demuxer& demuxer, int stream, AVCodecContext* codec, AVPacket* packet, AVFrame* frame,
                  bool& draining) {
    for (;;) {
        int got = avcodec_receive_frame(codec, frame);
        if (got == 0) return true;
        if (got != AVERROR(EAGAIN) || draining) return false;
        if (demuxer.NextPacket(stream, packet)) {
            // A damaged packet is skipped: the frames after it may still decode.
            avcodec_send_packet(codec, packet);
        } else {
            draining = true;
            avcodec_send_packet(codec, nullptr);
        }
    }
}

std::uint32_t MicroSecondsPerFrame(const AVStream* stream) {
    AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0) return 0;
    return static_cast<std::uint32_t>(av_rescale(1000000, rate.den, rate.num));
}

// An AVI file counts its frames in its headers; an MPEG stream's packets are counted, one frame
// a packet, since its duration is only an estimate.
std::uint32_t FrameCount(Demuxer& demuxer, int index, VideoContainer container) {
    const AVStream* stream = demuxer.Format()->streams[index];
    if (container == VideoContainer::Avi)
        return static_cast<std::uint32_t>(std::clamp<std::int64_t>(stream->nb_frames, 0, 0x7FFFFFFF));
    PacketPtr packet(av_packet_alloc());
    std::uint32_t count = 0;
    while (packet && demuxer.NextPacket(index, packet.get())) ++count;
    return count;
}

// The sound track as PCM: copied as it stands when it is 8- or 16-bit PCM, else decoded to
// 16-bit at its own rate (at most two channels).
class SoundReader {
public:
    static bool Read(std::shared_ptr<const std::vector<std::uint8_t>> bytes, VideoContainer container,
                     VideoSound& sound, std::string& reason) {
        std::unique_ptr<Demuxer> demuxer = Demuxer::Open(std::move(bytes), container, reason);
        if (!demuxer) return false;
        int index = demuxer->BestStream(AVMEDIA_TYPE_AUDIO);
        if (index < 0) return true;  // no sound track
        const AVStream* stream = demuxer->Format()->streams[index];
        if (!AcceptedSound(container, stream->codecpar->codec_id)) {
            reason = "its sound is " + std::string(avcodec_get_name(stream->codecpar->codec_id)) +
                     ", which the driver does not play";
            return false;
        }
        CodecContext codec = OpenCodec(stream, reason);
        if (!codec) return false;
        int channels = codec->ch_layout.nb_channels;
        if (channels < 1 || codec->sample_rate <= 0) {
            reason = "its sound has no channels or no rate";
            return false;
        }
        auto samples = std::make_shared<std::vector<std::uint8_t>>();
        bool pcm = codec->codec_id == AV_CODEC_ID_PCM_U8 || codec->codec_id == AV_CODEC_ID_PCM_S16LE;
        bool copied = pcm && channels <= 2;
        sound.format.channels = static_cast<std::uint16_t>(std::min(channels, 2));
        sound.format.samplesPerSec = static_cast<std::uint32_t>(codec->sample_rate);
        sound.format.bitsPerSample = copied && codec->codec_id == AV_CODEC_ID_PCM_U8 ? 8 : 16;
        sound.format.blockAlign = static_cast<std::uint16_t>(sound.format.channels * sound.format.bitsPerSample / 8);
        bool ok = copied ? CopyPcm(*demuxer, index, *samples)
                         : DecodePcm(*demuxer, index, codec.get(), sound.format, *samples);
        if (!ok) {
            reason = "its sound track is too long or cannot be decoded";
            return false;
        }
        samples->resize(samples->size() - samples->size() % sound.format.blockAlign);
        sound.samples = std::move(samples);
        return true;
    }

private:
    static bool CopyPcm(Demuxer& demuxer, int index, std::vector<std::uint8_t>& samples) {
        PacketPtr packet(av_packet_alloc());
        if (!packet) return false;
        while (demuxer.NextPacket(index, packet.get())) {
            if (samples.size() + static_cast<std::size_t>(packet->size) > MAX_SOUND_BYTES) return false;
            samples.insert(samples.end(), packet->data, packet->data + packet->size);
        }
        return true;
    }

    static bool DecodePcm(Demuxer& demuxer, int index, AVCodecContext* codec, const PcmFormat& format,
                          std::vector<std::uint8_t>& samples) {
        AVChannelLayout out{};
        av_channel_layout_default(&out, format.channels);
        SwrContext* resampler = nullptr;
        if (swr_alloc_set_opts2(&resampler, &out, AV_SAMPLE_FMT_S16, codec->sample_rate, &codec->ch_layout,
                                codec->sample_fmt, codec->sample_rate, 0, nullptr) < 0 ||
            swr_init(resampler) < 0) {
            swr_free(&resampler);
            return false;
        }
        PacketPtr packet(av_packet_alloc());
        FramePtr frame(av_frame_alloc());
        bool draining = false;
        bool ok = packet && frame;
        while (ok && ReceiveFrame(demuxer, index, codec, packet.get(), frame.get(), draining)) {
            std::size_t before = samples.size();
            std::size_t room = static_cast<std::size_t>(frame->nb_samples) * format.blockAlign;
            if (before + room > MAX_SOUND_BYTES) {
                ok = false;
                break;
            }
            samples.resize(before + room);
            std::uint8_t* to = samples.data() + before;
            auto** from = const_cast<const std::uint8_t**>(frame->extended_data);
            int converted = swr_convert(resampler, &to, frame->nb_samples, from, frame->nb_samples);
            samples.resize(before + (converted > 0 ? static_cast<std::size_t>(converted) * format.blockAlign : 0));
        }
        swr_free(&resampler);
        return ok;
    }
};

// Serials of the frames streams give, unique in the process.
std::uint64_t NextFrameSerial() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// A video palette as a packet's side data gives it: 256 words of alpha, red, green, blue.
std::array<RGBQUAD, 256> ColoursOf(const std::uint32_t* palette) {
    std::array<RGBQUAD, 256> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        std::uint32_t argb = palette[i];
        colours[i] = RGBQUAD{static_cast<BYTE>(argb), static_cast<BYTE>(argb >> 8), static_cast<BYTE>(argb >> 16), 0};
    }
    return colours;
}

// The platform's own decoder of the stream's codec (block_decoder.h), when it has one for it:
// Video 1 always, Cinepak in true colour at sizes of whole blocks.
std::unique_ptr<BlockDecoder> OwnDecoderFor(const AVCodecParameters& codec, std::uint32_t width, std::uint32_t height) {
    bool paletted = codec.bits_per_coded_sample == 8;  // as FFmpeg's decoders read it
    if (codec.codec_id == AV_CODEC_ID_MSVIDEO1) return std::make_unique<Video1Decoder>(width, height, paletted ? 8 : 16);
    if (codec.codec_id == AV_CODEC_ID_CINEPAK && !paletted && CinepakDecoder::Takes(width, height))
        return std::make_unique<CinepakDecoder>(width, height);
    return nullptr;
}

// The packed formats the drivers' codecs give are shown as they are; any other goes through the
// scaler into blue, green, red.
bool NativeFormat(AVPixelFormat format, FrameFormat& out) {
    switch (format) {
        case AV_PIX_FMT_PAL8: out = FrameFormat::Indexed8; return true;
        case AV_PIX_FMT_BGR24: out = FrameFormat::Bgr24; return true;
        case AV_PIX_FMT_RGB24: out = FrameFormat::Rgb24; return true;
        case AV_PIX_FMT_RGB555LE: out = FrameFormat::Rgb555; return true;
        default: return false;
    }
}

class FfmpegStream final : public VideoStream {
public:
    static std::unique_ptr<FfmpegStream> Open(std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                              VideoContainer container, std::string& reason) {
        std::unique_ptr<FfmpegStream> stream(new FfmpegStream(bytes, container));
        if (!stream->Restart(reason)) return nullptr;
        // An MPEG stream's packets are counted by a demuxer of their own, which leaves the
        // stream's at its start; an AVI file's count is in the headers the stream's has read.
        std::unique_ptr<Demuxer> counting;
        if (container != VideoContainer::Avi && !(counting = Demuxer::Open(bytes, container, reason))) return nullptr;
        stream->m_info.frames = FrameCount(counting ? *counting : *stream->m_demuxer, stream->m_index, container);
        if (!SoundReader::Read(bytes, container, stream->m_sound, reason)) return nullptr;
        // The first frame must decode: a file whose frames cannot be had is refused now.
        const VideoFrame* first = stream->Frame(0);
        if (first == nullptr) {
            reason = "its first frame cannot be decoded";
            return nullptr;
        }
        stream->m_info.palettised = first->Palettised();
        return stream;
    }
    ~FfmpegStream() override { sws_freeContext(m_scaler); }

    const VideoInfo& Info() const override { return m_info; }
    const VideoSound& Sound() const override { return m_sound; }

    const VideoFrame* Frame(std::uint32_t index) override {
        if (m_hasLast && index == m_next - 1) return &m_last;
        if (index < m_next || !m_demuxer) {
            std::string reason;
            if (!Restart(reason)) return nullptr;
        }
        // The blocks written since the frame given last: what a failed call decoded counts too.
        // m_last holds a frame only when the call before gave it, with its blocks.
        if (m_own && m_hasLast) m_own->ClearChanges();
        while (m_next <= index) {
            if (!DecodeNext()) return nullptr;
            ++m_next;
        }
        m_last.follows = m_givenSerial;
        m_last.serial = m_givenSerial = NextFrameSerial();
        return &m_last;
    }

private:
    FfmpegStream(std::shared_ptr<const std::vector<std::uint8_t>> bytes, VideoContainer container)
        : m_bytes(std::move(bytes)), m_container(container) {}

    bool Restart(std::string& reason) {
        m_codec.reset();
        m_own.reset();
        m_givenSerial = 0;
        m_demuxer = Demuxer::Open(m_bytes, m_container, reason);
        if (!m_demuxer) return false;
        m_index = m_demuxer->BestStream(AVMEDIA_TYPE_VIDEO);
        if (m_index < 0) {
            reason = "it holds no video";
            return false;
        }
        const AVStream* stream = m_demuxer->Format()->streams[m_index];
        if (!AcceptedVideo(m_container, stream->codecpar->codec_id)) {
            reason = "its video is " + std::string(avcodec_get_name(stream->codecpar->codec_id)) +
                     ", which the driver does not play";
            return false;
        }
        // The block codecs are decoded here when they can be, for the blocks each frame writes.
        auto sized = [](int side) { return side >= 1 && side <= static_cast<int>(MAX_VIDEO_SIDE); };
        int width = stream->codecpar->width;
        int height = stream->codecpar->height;
        if (sized(width) && sized(height))
            m_own = OwnDecoderFor(*stream->codecpar, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height));
        if (!m_own) {
            m_codec = OpenCodec(stream, reason);
            if (!m_codec) return false;
            width = m_codec->width;
            height = m_codec->height;
        }
        if (!sized(width) || !sized(height)) {
            reason = "its frame size is zero or absurd";
            return false;
        }
        m_info.width = static_cast<std::uint32_t>(width);
        m_info.height = static_cast<std::uint32_t>(height);
        m_info.microSecPerFrame = MicroSecondsPerFrame(stream);

        if (!m_packet) m_packet.reset(av_packet_alloc());
        if (!m_shown) m_shown.reset(av_frame_alloc());
        if (!m_packet || !m_shown) {
            reason = "there is no memory to decode it";
            return false;
        }
        m_next = 0;
        m_hasLast = false;
        m_draining = false;
        return true;
    }

    // The decoder's next frame becomes the one shown; the previous one's pixels are let go.
    bool DecodeNext() {
        if (m_own) return DecodeOwnNext();
        av_frame_unref(m_shown.get());
        m_hasLast = false;
        if (!ReceiveFrame(*m_demuxer, m_index, m_codec.get(), m_packet.get(), m_shown.get(), m_draining)) return false;
        m_hasLast = Describe(*m_shown, m_last);
        return m_hasLast;
    }

    // The next packet that gives a frame, decoded over the frame before by our own decoder (a
    // packet that gives none is passed over, as with FFmpeg's); a palette a packet brings is the
    // frame's from then on.
    bool DecodeOwnNext() {
        m_hasLast = false;
        for (;;) {
            if (!m_demuxer->NextPacket(m_index, m_packet.get())) return false;
            std::size_t paletteBytes = 0;
            const std::uint8_t* palette = av_packet_get_side_data(m_packet.get(), AV_PKT_DATA_PALETTE, &paletteBytes);
            if (palette != nullptr && paletteBytes >= AVPALETTE_SIZE)
                m_own->SetColours(ColoursOf(reinterpret_cast<const std::uint32_t*>(palette)));
            if (m_own->Decode(std::span<const std::uint8_t>(m_packet->data, static_cast<std::size_t>(m_packet->size))))
                break;
        }
        m_own->Describe(m_last);
        m_hasLast = true;
        return true;
    }

    // A decoded frame as the drivers draw it, at the size the stream opened with.
    bool Describe(const AVFrame& decoded, VideoFrame& out) {
        if (decoded.width != static_cast<int>(m_info.width) || decoded.height != static_cast<int>(m_info.height))
            return false;
        out.width = m_info.width;
        out.height = m_info.height;
        if (!NativeFormat(static_cast<AVPixelFormat>(decoded.format), out.format)) return Scale(decoded, out);
        out.top = decoded.data[0];
        out.stride = decoded.linesize[0];
        if (out.format == FrameFormat::Indexed8)
            out.colours = ColoursOf(reinterpret_cast<const std::uint32_t*>(decoded.data[1]));
        return true;
    }

    bool Scale(const AVFrame& decoded, VideoFrame& out) {
        auto format = static_cast<AVPixelFormat>(decoded.format);
        m_scaler = sws_getCachedContext(m_scaler, decoded.width, decoded.height, format, decoded.width, decoded.height,
                                        AV_PIX_FMT_BGR24, SWS_POINT, nullptr, nullptr, nullptr);
        if (m_scaler == nullptr) return false;
        std::size_t rowBytes = (static_cast<std::size_t>(decoded.width) * 3 + 3) & ~static_cast<std::size_t>(3);
        m_scaled.resize(rowBytes * static_cast<std::size_t>(decoded.height));
        std::uint8_t* planes[1] = {m_scaled.data()};
        int strides[1] = {static_cast<int>(rowBytes)};
        if (sws_scale(m_scaler, decoded.data, decoded.linesize, 0, decoded.height, planes, strides) != decoded.height)
            return false;
        out.format = FrameFormat::Bgr24;
        out.top = m_scaled.data();
        out.stride = static_cast<std::ptrdiff_t>(rowBytes);
        return true;
    }

    std::shared_ptr<const std::vector<std::uint8_t>> m_bytes;
    VideoContainer m_container;
    VideoInfo m_info;
    VideoSound m_sound;
    std::unique_ptr<Demuxer> m_demuxer;
    CodecContext m_codec;               // FFmpeg's decoder,
    std::unique_ptr<BlockDecoder> m_own;  // or ours
    PacketPtr m_packet;
    FramePtr m_shown;                   // the decoder's frame that m_last describes
    std::vector<std::uint8_t> m_scaled;  // a frame of another format, as blue, green, red
    SwsContext* m_scaler = nullptr;
    int m_index = -1;
    std::uint32_t m_next = 0;  // the frame the decoder gives next
    bool m_hasLast = false;    // m_last holds frame m_next - 1
    bool m_draining = false;
    std::uint64_t m_givenSerial = 0;  // the serial of the frame Frame gave last since the start
    VideoFrame m_last;
};

class FfmpegVideoDecoder final : public VideoDecoder {
public:
    std::unique_ptr<VideoStream> Open(std::shared_ptr<const std::vector<std::uint8_t>> bytes, VideoContainer container,
                                      std::string& reason) override {
        SilenceLibraryLog();
        if (!bytes || bytes->empty()) {
            reason = "the file is empty";
            return nullptr;
        }
        return FfmpegStream::Open(std::move(bytes), container, reason);
    }
};

}  // namespace

std::unique_ptr<VideoDecoder> MakeFfmpegVideoDecoder() { return std::make_unique<FfmpegVideoDecoder>(); }

}  // namespace platform::mmsystem
