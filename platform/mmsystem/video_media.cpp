// video_media.cpp: reading, checking and opening a video, and the palette a palettised one shows
// through. An AVI file's own header gives the timeline (its frame count and rate, as the driver
// reported them); the decoder's frames must have the size that header gives.
#include "platform/mmsystem/video_media.h"

#include "platform/api/gdi.h"
#include "platform/core/system.h"
#include "platform/mmsystem/frame_painter.h"
#include "platform/mmsystem/media_reader.h"
#include "platform/mmsystem/mmsystem_state.h"
#include "platform/mmsystem/video_display.h"

namespace platform::mmsystem {

namespace {

MCIERROR Refuse(const MciDevice& device, const std::string& dosPath, const std::string& reason) {
    Sys().Log().Error("MCI_OPEN: " + (dosPath.empty() ? device.element : dosPath) + " is refused: " + reason);
    return MCIERR_INVALID_FILE;
}

// The timeline of an MPEG stream, from what its decoder read.
bool TimelineOf(const VideoInfo& info, AviHeader& timeline) {
    if (info.frames == 0 || info.microSecPerFrame < MIN_AVI_FRAME_US || info.microSecPerFrame > MAX_AVI_FRAME_US)
        return false;
    timeline.width = info.width;
    timeline.height = info.height;
    timeline.frames = info.frames;
    timeline.microSecPerFrame = info.microSecPerFrame;
    timeline.streams = 1;
    return true;
}

}  // namespace

MCIERROR LoadVideoMedia(MciDevice& device) {
    MediaBytes file = ReadMediaFile("MCI_OPEN", device.element, MAX_VIDEO_FILE_BYTES, MediaExtent::Whole);
    switch (file.error) {
        case MediaReadError::None: break;
        case MediaReadError::NotFound: return MCIERR_FILE_NOT_FOUND;
        case MediaReadError::ReadFailed:
            Refuse(device, file.dosPath, "it could not be read");
            return MCIERR_FILE_READ;
        case MediaReadError::TooLarge:
            Refuse(device, file.dosPath, "it is too large to be a title's video");
            return MCIERR_FILE_READ;
    }
    bool avi = device.type == MciType::AviVideo;
    AviHeader timeline;
    if (avi) {
        AviParse parse = ParseAviHeader(file.bytes.data(), file.bytes.size(), file.fileSize);
        if (parse.error != AviError::None) {
            Refuse(device, file.dosPath, std::string(DescribeAviError(parse.error)));
            return MciErrorForAvi(parse.error);
        }
        timeline = parse.header;
    }
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(file.bytes));
    std::string reason;
    std::unique_ptr<VideoStream> stream =
        Mm().Video().Open(bytes, avi ? VideoContainer::Avi : VideoContainer::Mpeg, reason);
    if (!stream) return Refuse(device, file.dosPath, reason);
    const VideoInfo& info = stream->Info();
    if (avi && (info.width != timeline.width || info.height != timeline.height))
        return Refuse(device, file.dosPath, "its frames are not the size its header gives");
    if (!avi && !TimelineOf(info, timeline)) return Refuse(device, file.dosPath, "it gives no frame count or rate");

    if (info.palettised) {
        const VideoFrame* first = stream->Frame(0);
        if (first == nullptr) return Refuse(device, file.dosPath, "its first frame cannot be decoded");
        device.palette = CreateFramePalette(*first);
    }
    if (const VideoSound& sound = stream->Sound(); sound.samples) {
        device.sound.dosPath = file.dosPath;
        device.sound.format = sound.format;
        device.sound.samples = sound.samples;
    }
    timeline.hasAudio = device.sound.samples != nullptr;
    device.video = timeline;
    device.frames = std::move(stream);
    device.lengthMs = device.video.LengthMs();
    return 0;
}

void ReleaseVideoMedia(MciDevice& device) {
    DestroyDriverWindows(device);
    if (device.palette != 0) DeleteObject(device.palette);
    device.palette = 0;
    device.frames.reset();
}

}  // namespace platform::mmsystem
