// avi_header.cpp: parsing the front of AVI files.
#include "platform/mmsystem/avi_header.h"

#include "platform/base/byte_cursor.h"
#include "platform/core/system.h"
#include "platform/mmsystem/four_cc.h"
#include "platform/mmsystem/media_reader.h"

namespace platform::mmsystem {

namespace {

using base::ByteCursor;
using base::MakeCursor;
using base::Skip;
using base::TakeU32;

constexpr std::uint32_t ID_RIFF = FourCc('R', 'I', 'F', 'F');
constexpr std::uint32_t ID_AVI = FourCc('A', 'V', 'I', ' ');
constexpr std::uint32_t ID_LIST = FourCc('L', 'I', 'S', 'T');
constexpr std::uint32_t ID_HDRL = FourCc('h', 'd', 'r', 'l');
constexpr std::uint32_t ID_AVIH = FourCc('a', 'v', 'i', 'h');
constexpr std::uint32_t ID_STRL = FourCc('s', 't', 'r', 'l');
constexpr std::uint32_t ID_STRH = FourCc('s', 't', 'r', 'h');
constexpr std::uint32_t ID_VIDS = FourCc('v', 'i', 'd', 's');
constexpr std::uint32_t ID_AUDS = FourCc('a', 'u', 'd', 's');

constexpr std::uint32_t RIFF_HEADER_BYTES = 12;
constexpr std::uint32_t CHUNK_HEADER_BYTES = 8;
constexpr std::uint32_t AVIH_BYTES = 56;  // MainAVIHeader: ten DWORDs and four reserved
constexpr std::uint32_t STRH_RATE_BYTES = 36;  // AVIStreamHeader up to and including dwLength
// Room for 'JUNK' padding that some writers put before the header list.
constexpr std::uint32_t LEADING_SLACK_BYTES = 64u * 1024u;

AviParse Fail(AviError error) {
    AviParse parse;
    parse.error = error;
    return parse;
}

// A cursor over the next n bytes of c (n already checked against c.left), and c moved past them.
ByteCursor TakeSpan(ByteCursor& c, std::uint32_t n) {
    ByteCursor span = MakeCursor(c.at, n <= c.left ? n : c.left);
    Skip(c, n);
    return span;
}

void SkipPad(ByteCursor& c, std::uint32_t chunkSize) {
    if ((chunkSize & 1u) != 0 && c.left > 0) Skip(c, 1);
}

// One chunk of a list held in memory: its id, its size and a cursor over its body.
struct ListChunk {
    std::uint32_t id = 0;
    std::uint32_t size = 0;
    ByteCursor body;
};

// Takes the next chunk of `list` (moving past its pad byte). False at the list's end or, with
// `overrun` set, when the chunk claims more bytes than the list has.
bool NextChunk(ByteCursor& list, ListChunk& chunk, bool& overrun) {
    overrun = false;
    if (list.left < CHUNK_HEADER_BYTES) return false;
    chunk.id = TakeU32(list);
    chunk.size = TakeU32(list);
    if (chunk.size > list.left) {
        overrun = true;
        return false;
    }
    chunk.body = TakeSpan(list, chunk.size);
    SkipPad(list, chunk.size);
    return true;
}

struct VideoRate {
    bool found = false;
    std::uint32_t scale = 0;
    std::uint32_t rate = 0;
};

// One 'strl' list: its 'strh' says what kind of stream it is.
AviError ReadStreamList(ByteCursor list, AviHeader& header, VideoRate& video) {
    ListChunk next;
    bool overrun = false;
    while (NextChunk(list, next, overrun)) {
        if (next.id != ID_STRH) continue;
        if (next.size < STRH_RATE_BYTES) return AviError::BadHeader;
        ByteCursor& chunk = next.body;
        std::uint32_t type = TakeU32(chunk);
        Skip(chunk, 4 + 4 + 2 + 2 + 4);  // handler, flags, priority, language, initial frames
        std::uint32_t scale = TakeU32(chunk);
        std::uint32_t rate = TakeU32(chunk);
        if (type == ID_AUDS) header.hasAudio = true;
        if (type == ID_VIDS && !video.found) video = VideoRate{true, scale, rate};
        return AviError::None;
    }
    return overrun ? AviError::ChunkOverrun : AviError::None;
}

AviError ReadHeaderList(ByteCursor list, AviHeader& header) {
    bool haveMain = false;
    VideoRate video;
    ListChunk next;
    bool overrun = false;
    while (NextChunk(list, next, overrun)) {
        ByteCursor& chunk = next.body;
        if (next.id == ID_AVIH) {
            if (next.size < AVIH_BYTES) return AviError::BadHeader;
            header.microSecPerFrame = TakeU32(chunk);
            Skip(chunk, 4 + 4 + 4);  // max bytes per second, padding granularity, flags
            header.frames = TakeU32(chunk);
            Skip(chunk, 4);  // initial frames
            header.streams = TakeU32(chunk);
            Skip(chunk, 4);  // suggested buffer size
            header.width = TakeU32(chunk);
            header.height = TakeU32(chunk);
            haveMain = true;
        } else if (next.id == ID_LIST && next.size >= 4 && TakeU32(chunk) == ID_STRL) {
            if (AviError error = ReadStreamList(chunk, header, video); error != AviError::None) return error;
        }
    }
    if (overrun) return AviError::ChunkOverrun;
    if (!haveMain) return AviError::NoHeader;
    if (header.microSecPerFrame == 0 && video.found && video.rate != 0 && video.scale != 0) {
        std::uint64_t us = static_cast<std::uint64_t>(video.scale) * 1000000u / video.rate;
        header.microSecPerFrame = us > MAX_AVI_FRAME_US ? MAX_AVI_FRAME_US + 1 : static_cast<std::uint32_t>(us);
    }
    if (header.width == 0 || header.height == 0 || header.width > MAX_AVI_SIDE || header.height > MAX_AVI_SIDE)
        return AviError::BadHeader;
    if (header.frames == 0) return AviError::BadHeader;
    if (header.microSecPerFrame < MIN_AVI_FRAME_US || header.microSecPerFrame > MAX_AVI_FRAME_US)
        return AviError::BadHeader;
    return AviError::None;
}

}  // namespace

std::uint64_t AviHeader::LengthMs() const {
    return (static_cast<std::uint64_t>(frames) * microSecPerFrame + 999u) / 1000u;
}

std::uint32_t AviHeader::FrameAt(std::uint64_t ms) const {
    if (microSecPerFrame == 0) return 0;
    std::uint64_t frame = ms * 1000u / microSecPerFrame;
    return frame >= frames ? frames : static_cast<std::uint32_t>(frame);
}

std::uint64_t AviHeader::FrameStartMs(std::uint32_t frame) const {
    if (frame >= frames) return LengthMs();
    return (static_cast<std::uint64_t>(frame) * microSecPerFrame + 999u) / 1000u;
}

AviParse ParseAviHeader(const std::uint8_t* bytes, std::size_t size, std::uint32_t fileSize) {
    if (size < RIFF_HEADER_BYTES || fileSize < RIFF_HEADER_BYTES) return Fail(AviError::Truncated);
    if (size > fileSize) size = fileSize;
    ByteCursor c = MakeCursor(bytes, static_cast<std::uint32_t>(size));
    std::uint32_t riffId = TakeU32(c);
    std::uint32_t riffSize = TakeU32(c);
    std::uint32_t form = TakeU32(c);
    if (riffId != ID_RIFF || form != ID_AVI) return Fail(AviError::NotRiffAvi);
    if (riffSize < 4 || riffSize - 4 > fileSize - RIFF_HEADER_BYTES) return Fail(AviError::ChunkOverrun);
    // What of the RIFF body lies in the bytes at hand; the rest of the file (the frames) is not read.
    std::uint32_t fileLeft = riffSize - 4;
    if (c.left > fileLeft) c.left = fileLeft;

    while (c.left >= CHUNK_HEADER_BYTES) {
        std::uint32_t id = TakeU32(c);
        std::uint32_t chunkSize = TakeU32(c);
        fileLeft -= CHUNK_HEADER_BYTES;
        if (chunkSize > fileLeft) return Fail(AviError::ChunkOverrun);
        bool isHeaderList = false;
        if (id == ID_LIST && chunkSize >= 4 && c.left >= 4) {
            ByteCursor peek = c;
            isHeaderList = TakeU32(peek) == ID_HDRL;
        }
        if (isHeaderList) {
            if (chunkSize > MAX_AVI_HEADER_BYTES) return Fail(AviError::HeaderTooLarge);
            if (chunkSize > c.left) return Fail(AviError::NoHeader);  // ends beyond the front read
            ByteCursor list = TakeSpan(c, chunkSize);
            Skip(list, 4);
            AviParse parse;
            parse.error = ReadHeaderList(list, parse.header);
            return parse;
        }
        if (chunkSize > c.left) break;  // the header list would come after more than the front read
        Skip(c, chunkSize);
        fileLeft -= chunkSize;
        if ((chunkSize & 1u) != 0 && c.left > 0) {
            Skip(c, 1);
            --fileLeft;
        }
    }
    return Fail(AviError::NoHeader);
}

AviLoad LoadAviHeader(std::string_view caller, std::string_view name) {
    constexpr std::uint32_t FRONT_BYTES = RIFF_HEADER_BYTES + LEADING_SLACK_BYTES + CHUNK_HEADER_BYTES + MAX_AVI_HEADER_BYTES;
    AviLoad load;
    MediaBytes file = ReadMediaFile(caller, name, FRONT_BYTES, MediaExtent::Prefix);
    load.dosPath = file.dosPath;
    switch (file.error) {
        case MediaReadError::None: {
            AviParse parse = ParseAviHeader(file.bytes.data(), file.bytes.size(), file.fileSize);
            load.error = parse.error;
            load.header = parse.header;
            break;
        }
        case MediaReadError::NotFound: load.error = AviError::NotFound; return load;
        case MediaReadError::ReadFailed:
        case MediaReadError::TooLarge: load.error = AviError::ReadFailed; break;
    }
    if (load.error != AviError::None) {
        Sys().Log().Error(std::string(caller) + ": " + file.dosPath + " is refused: " +
                          std::string(DescribeAviError(load.error)));
    }
    return load;
}

std::string_view DescribeAviError(AviError error) {
    switch (error) {
        case AviError::None: return "no error";
        case AviError::NotFound: return "the file does not exist";
        case AviError::ReadFailed: return "the file could not be read";
        case AviError::Truncated: return "the file is too short to be an AVI file";
        case AviError::NotRiffAvi: return "the file is not a RIFF AVI file";
        case AviError::ChunkOverrun: return "a chunk runs past the end of the file";
        case AviError::NoHeader: return "there is no AVI header at the front of the file";
        case AviError::HeaderTooLarge: return "the header list is too large to be a header";
        case AviError::BadHeader: return "the frame size, frame count or frame rate is zero or absurd";
    }
    return "unknown error";
}

MCIERROR MciErrorForAvi(AviError error) {
    switch (error) {
        case AviError::None: return 0;
        case AviError::NotFound: return MCIERR_FILE_NOT_FOUND;
        case AviError::ReadFailed: return MCIERR_FILE_READ;
        default: return MCIERR_INVALID_FILE;
    }
}

}  // namespace platform::mmsystem
