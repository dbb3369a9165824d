// wave_file.h: the RIFF WAVE reader: a "RIFF" file of form "WAVE" holding a PCM format chunk
// ("fmt ") and, after it, a data chunk; other chunks are skipped. Damaged files are refused with
// a reason, never read out of bounds: short headers, chunks running past the file, a data chunk
// before any format, zero or absurd rates, sizes or sample widths, a format that is not PCM.
// Invariants: a sound that loaded has 1..2 channels of 8 or 16 bits at MIN..MAX_WAVE_RATE, and
// samples holding a whole number of frames.
// Elsewhere: the byte cursor (base/byte_cursor.h), reading the file (media_reader.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/mmsystem_mci.h"
#include "platform/mmsystem/audio_output.h"

namespace platform::mmsystem {

enum class WaveError {
    None,
    NotFound,           // no such file
    ReadFailed,         // the file could not be read
    TooLarge,           // above MAX_WAVE_FILE_BYTES
    Truncated,          // shorter than a RIFF header
    NotRiffWave,        // not "RIFF" ... "WAVE"
    ChunkOverrun,       // the RIFF size or a chunk runs past the end of the file
    NoFormat,           // no format chunk before the data
    BadFormat,          // a format chunk too short, or zero channels, rate or width, or a wrong block size
    NotPcm,             // a compressed format
    UnsupportedFormat,  // PCM, but more than 2 channels, a width other than 8 or 16, or an absurd rate
    NoData,             // no data chunk
};

// Files above this are refused before any of them is read; a 1990s title's longest sound is far
// smaller (three minutes of CD-quality stereo is about 32 MB).
constexpr std::uint32_t MAX_WAVE_FILE_BYTES = 64u * 1024u * 1024u;
constexpr std::uint32_t MIN_WAVE_RATE = 100;
constexpr std::uint32_t MAX_WAVE_RATE = 192000;

struct WaveSound {
    std::string dosPath;
    PcmFormat format;
    std::shared_ptr<const std::vector<std::uint8_t>> samples;  // the data chunk, whole frames only

    std::uint64_t Frames() const;
    std::uint64_t LengthMs() const;
};

struct WaveParse {
    WaveError error = WaveError::None;
    PcmFormat format;
    std::size_t dataOffset = 0;  // within the parsed bytes
    std::size_t dataLength = 0;  // whole frames
};

// Parses a RIFF WAVE image held in memory.
WaveParse ParseWave(const std::uint8_t* bytes, std::size_t size);

struct WaveLoad {
    WaveError error = WaveError::None;
    WaveSound sound;
};

// Reads and parses the named file. Damaged files are logged under the caller's name.
WaveLoad LoadWaveFile(std::string_view caller, std::string_view name);

std::string_view DescribeWaveError(WaveError error);
// The MCI error the wave driver answers for a file that failed to load.
MCIERROR MciErrorForWave(WaveError error);

// Milliseconds that `frames` sample frames last at `rate`, rounded up so every frame is heard.
std::uint64_t FramesToMs(std::uint64_t frames, std::uint32_t rate);
// The first frame at or after `ms`.
std::uint64_t MsToFrames(std::uint64_t ms, std::uint32_t rate);

}  // namespace platform::mmsystem
