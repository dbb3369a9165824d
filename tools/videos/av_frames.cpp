// av_frames.cpp: RGB forms are filled pixel by pixel, as the DIB writer does, so RGB555 drops the
// same low bits in every file; YUV comes from the RGB24 frame through swscale, bit-exact.
#include "tools/videos/av_frames.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>

#include "tools/videos/dib_pixels.h"

namespace videos {
namespace {

FramePtr EmptyPictureFrame(int width, int height, AVPixelFormat format) {
    FramePtr frame(av_frame_alloc());
    if (!frame) return nullptr;
    frame->format = format;
    frame->width = width;
    frame->height = height;
    if (av_frame_get_buffer(frame.get(), 0) < 0) return nullptr;
    return frame;
}

FramePtr RgbFrame(const Picture& picture, AVPixelFormat format) {
    FramePtr frame = EmptyPictureFrame(picture.width, picture.height, format);
    if (!frame) return nullptr;
    for (int y = 0; y < picture.height; ++y) {
        std::uint8_t* row = frame->data[0] + static_cast<std::ptrdiff_t>(y) * frame->linesize[0];
        for (int x = 0; x < picture.width; ++x) {
            const Rgb colour = picture.ColourAt(x, y);
            if (format == AV_PIX_FMT_RGB24) {
                row[3 * x] = colour.r;
                row[3 * x + 1] = colour.g;
                row[3 * x + 2] = colour.b;
            } else {
                const std::uint16_t pixel = Rgb555(colour);
                row[2 * x] = static_cast<std::uint8_t>(pixel & 0xFF);
                row[2 * x + 1] = static_cast<std::uint8_t>(pixel >> 8);
            }
        }
    }
    return frame;
}

FramePtr YuvFrame(const Picture& picture) {
    const FramePtr rgb = RgbFrame(picture, AV_PIX_FMT_RGB24);
    FramePtr yuv = EmptyPictureFrame(picture.width, picture.height, AV_PIX_FMT_YUV420P);
    if (!rgb || !yuv) return nullptr;
    SwsContext* scaler = sws_getContext(picture.width, picture.height, AV_PIX_FMT_RGB24, picture.width, picture.height,
                                        AV_PIX_FMT_YUV420P, SWS_POINT | SWS_BITEXACT | SWS_ACCURATE_RND, nullptr,
                                        nullptr, nullptr);
    if (!scaler) return nullptr;
    const int rows = sws_scale(scaler, rgb->data, rgb->linesize, 0, picture.height, yuv->data, yuv->linesize);
    sws_freeContext(scaler);
    return rows == picture.height ? std::move(yuv) : nullptr;
}

}  // namespace

FramePtr PictureFrame(const Picture& picture, AVPixelFormat format, std::int64_t pts) {
    if (!picture.IsWhole()) return nullptr;
    FramePtr frame;
    if (format == AV_PIX_FMT_RGB24 || format == AV_PIX_FMT_RGB555LE) frame = RgbFrame(picture, format);
    if (format == AV_PIX_FMT_YUV420P) frame = YuvFrame(picture);
    if (frame) frame->pts = pts;
    return frame;
}

FramePtr Rgb24Frame(int width, int height, const std::vector<std::uint8_t>& rgb, std::int64_t pts) {
    const auto rowBytes = static_cast<std::size_t>(width) * 3;
    if (width <= 0 || height <= 0 || rgb.size() != rowBytes * static_cast<std::size_t>(height)) return nullptr;
    FramePtr frame = EmptyPictureFrame(width, height, AV_PIX_FMT_RGB24);
    if (!frame) return nullptr;
    for (int y = 0; y < height; ++y)
        std::memcpy(frame->data[0] + static_cast<std::ptrdiff_t>(y) * frame->linesize[0],
                    rgb.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    frame->pts = pts;
    return frame;
}

std::vector<FramePtr> SoundFrames(const std::vector<std::int16_t>& samples, int samplesPerFrame, int samplesPerSecond) {
    std::vector<FramePtr> frames;
    const auto perFrame = static_cast<std::size_t>(samplesPerFrame);
    for (std::size_t first = 0; first < samples.size(); first += perFrame) {
        FramePtr frame(av_frame_alloc());
        if (!frame) return {};
        frame->format = AV_SAMPLE_FMT_S16;
        frame->nb_samples = samplesPerFrame;
        frame->sample_rate = samplesPerSecond;
        av_channel_layout_default(&frame->ch_layout, 1);
        if (av_frame_get_buffer(frame.get(), 0) < 0) return {};
        const std::size_t count = std::min(perFrame, samples.size() - first);
        std::memset(frame->data[0], 0, perFrame * sizeof(std::int16_t));
        std::memcpy(frame->data[0], samples.data() + first, count * sizeof(std::int16_t));
        frame->pts = static_cast<std::int64_t>(first);
        frames.push_back(std::move(frame));
    }
    return frames;
}

}  // namespace videos
