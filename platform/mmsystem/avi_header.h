// avi_header.h: the AVI header reader: from a "RIFF" file of form "AVI " it takes the main header
// ('avih' in the 'hdrl' list: frame size, frame count, microseconds per frame) and the stream
// headers ('strh' in each 'strl' list: the video stream's rate when the main header gives none,
// and whether there is an audio stream). Only the front of the file is read; the frames are not.
// Invariants: a header that loaded has a frame size of 1..MAX_AVI_SIDE on each side, at least one
// frame and MIN..MAX_AVI_FRAME_US microseconds per frame. Damaged headers are refused with a reason.
// Elsewhere: the byte cursor (base/byte_cursor.h), reading the file (media_reader.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/api/mmsystem_mci.h"

namespace platform::mmsystem {

enum class AviError {
    None,
    NotFound,        // no such file
    ReadFailed,      // the file could not be read
    Truncated,       // shorter than a RIFF header
    NotRiffAvi,      // not "RIFF" ... "AVI "
    ChunkOverrun,    // the RIFF size, a list or a chunk runs past its end
    NoHeader,        // no 'hdrl' list with an 'avih' chunk at the front of the file
    HeaderTooLarge,  // the 'hdrl' list is above MAX_AVI_HEADER_BYTES
    BadHeader,       // zero or absurd frame size, frame count or rate
};

// The header list of a real AVI file is a few kilobytes; more than this is not a header.
constexpr std::uint32_t MAX_AVI_HEADER_BYTES = 1024u * 1024u;
constexpr std::uint32_t MAX_AVI_SIDE = 4096;
constexpr std::uint32_t MIN_AVI_FRAME_US = 1000;      // 1000 frames a second
constexpr std::uint32_t MAX_AVI_FRAME_US = 10000000;  // one frame every 10 seconds

struct AviHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t frames = 0;
    std::uint32_t microSecPerFrame = 0;
    std::uint32_t streams = 0;
    bool hasAudio = false;

    std::uint64_t LengthMs() const;
    // The frame on screen `ms` after the first one, at most `frames`.
    std::uint32_t FrameAt(std::uint64_t ms) const;
    // When frame `frame` begins, in ms from the first.
    std::uint64_t FrameStartMs(std::uint32_t frame) const;
};

struct AviParse {
    AviError error = AviError::None;
    AviHeader header;
};

// Parses the front of an AVI file: `bytes` holds its first `size` bytes out of `fileSize`.
AviParse ParseAviHeader(const std::uint8_t* bytes, std::size_t size, std::uint32_t fileSize);

struct AviLoad {
    AviError error = AviError::None;
    std::string dosPath;
    AviHeader header;
};

// Reads the named file's front and parses it. Damaged files are logged under the caller's name.
AviLoad LoadAviHeader(std::string_view caller, std::string_view name);

std::string_view DescribeAviError(AviError error);
// The MCI error the AVI driver answers for a file that failed to load.
MCIERROR MciErrorForAvi(AviError error);

}  // namespace platform::mmsystem
