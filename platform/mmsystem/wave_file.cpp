// wave_file.cpp: parsing RIFF WAVE images and loading WAVE files.
#include "platform/mmsystem/wave_file.h"

#include "platform/api/mmsystem_wave.h"
#include "platform/base/byte_cursor.h"
#include "platform/core/system.h"
#include "platform/mmsystem/four_cc.h"
#include "platform/mmsystem/media_reader.h"

namespace platform::mmsystem {

namespace {

using base::ByteCursor;
using base::MakeCursor;
using base::Skip;
using base::TakeU16;
using base::TakeU32;

constexpr std::uint32_t ID_RIFF = FourCc('R', 'I', 'F', 'F');
constexpr std::uint32_t ID_WAVE = FourCc('W', 'A', 'V', 'E');
constexpr std::uint32_t ID_FMT = FourCc('f', 'm', 't', ' ');
constexpr std::uint32_t ID_DATA = FourCc('d', 'a', 't', 'a');

constexpr std::uint32_t RIFF_HEADER_BYTES = 12;  // "RIFF", size, "WAVE"
constexpr std::uint32_t CHUNK_HEADER_BYTES = 8;  // id, size
constexpr std::uint32_t PCM_FORMAT_BYTES = 16;   // the PCMWAVEFORMAT fields every format chunk holds

WaveParse Fail(WaveError error) {
    WaveParse parse;
    parse.error = error;
    return parse;
}

struct FormatFields {
    std::uint16_t tag;
    PcmFormat format;
};

// nAvgBytesPerSec is read past and not used: playing time follows from the rate and the frame
// size, which is what the samples really hold, and writers of the era did not always fill it in.
FormatFields ReadFormat(ByteCursor& c, std::uint32_t chunkSize) {
    FormatFields fields{};
    fields.tag = TakeU16(c);
    fields.format.channels = TakeU16(c);
    fields.format.samplesPerSec = TakeU32(c);
    TakeU32(c);  // nAvgBytesPerSec
    fields.format.blockAlign = TakeU16(c);
    fields.format.bitsPerSample = TakeU16(c);
    Skip(c, chunkSize - PCM_FORMAT_BYTES);
    return fields;
}

WaveError CheckFormat(const FormatFields& fields) {
    const PcmFormat& f = fields.format;
    if (fields.tag != WAVE_FORMAT_PCM) return WaveError::NotPcm;
    if (f.channels == 0 || f.samplesPerSec == 0 || f.bitsPerSample == 0) return WaveError::BadFormat;
    std::uint32_t frameBytes = static_cast<std::uint32_t>(f.channels) * ((f.bitsPerSample + 7u) / 8u);
    if (f.blockAlign != frameBytes) return WaveError::BadFormat;
    if (f.channels > 2 || (f.bitsPerSample != 8 && f.bitsPerSample != 16)) return WaveError::UnsupportedFormat;
    if (f.samplesPerSec < MIN_WAVE_RATE || f.samplesPerSec > MAX_WAVE_RATE) return WaveError::UnsupportedFormat;
    return WaveError::None;
}

}  // namespace

WaveParse ParseWave(const std::uint8_t* bytes, std::size_t size) {
    if (size < RIFF_HEADER_BYTES) return Fail(WaveError::Truncated);
    if (size > MAX_WAVE_FILE_BYTES) return Fail(WaveError::TooLarge);
    ByteCursor c = MakeCursor(bytes, static_cast<std::uint32_t>(size));
    std::uint32_t riffId = TakeU32(c);
    std::uint32_t riffSize = TakeU32(c);
    std::uint32_t form = TakeU32(c);
    if (riffId != ID_RIFF || form != ID_WAVE) return Fail(WaveError::NotRiffWave);
    // The RIFF size counts the form type and the chunks; bytes after it are not part of the file.
    if (riffSize < 4 || riffSize - 4 > c.left) return Fail(WaveError::ChunkOverrun);
    std::uint32_t bodyLeft = riffSize - 4;
    c.left = bodyLeft;

    bool haveFormat = false;
    FormatFields fields{};
    while (c.left >= CHUNK_HEADER_BYTES) {
        std::uint32_t id = TakeU32(c);
        std::uint32_t chunkSize = TakeU32(c);
        if (chunkSize > c.left) return Fail(WaveError::ChunkOverrun);
        if (id == ID_FMT) {
            if (haveFormat || chunkSize < PCM_FORMAT_BYTES) return Fail(WaveError::BadFormat);
            fields = ReadFormat(c, chunkSize);
            haveFormat = true;
            if (WaveError error = CheckFormat(fields); error != WaveError::None) return Fail(error);
        } else if (id == ID_DATA) {
            if (!haveFormat) return Fail(WaveError::NoFormat);
            WaveParse parse;
            parse.format = fields.format;
            parse.dataOffset = RIFF_HEADER_BYTES + (bodyLeft - c.left);
            parse.dataLength = chunkSize - chunkSize % fields.format.blockAlign;
            return parse;
        } else {
            Skip(c, chunkSize);
        }
        if ((chunkSize & 1u) != 0 && c.left > 0) Skip(c, 1);  // chunks are padded to even sizes
    }
    return Fail(haveFormat ? WaveError::NoData : WaveError::NoFormat);
}

std::uint64_t WaveSound::Frames() const {
    if (!samples || format.blockAlign == 0) return 0;
    return samples->size() / format.blockAlign;
}

std::uint64_t WaveSound::LengthMs() const { return FramesToMs(Frames(), format.samplesPerSec); }

WaveLoad LoadWaveFile(std::string_view caller, std::string_view name) {
    WaveLoad load;
    MediaBytes file = ReadMediaFile(caller, name, MAX_WAVE_FILE_BYTES, MediaExtent::Whole);
    switch (file.error) {
        case MediaReadError::None: break;
        case MediaReadError::NotFound: load.error = WaveError::NotFound; return load;
        case MediaReadError::ReadFailed: load.error = WaveError::ReadFailed; break;
        case MediaReadError::TooLarge: load.error = WaveError::TooLarge; break;
    }
    if (load.error == WaveError::None) {
        WaveParse parse = ParseWave(file.bytes.data(), file.bytes.size());
        load.error = parse.error;
        if (parse.error == WaveError::None) {
            load.sound.dosPath = file.dosPath;
            load.sound.format = parse.format;
            auto data = parse.dataOffset;
            load.sound.samples = std::make_shared<const std::vector<std::uint8_t>>(
                file.bytes.begin() + static_cast<std::ptrdiff_t>(data),
                file.bytes.begin() + static_cast<std::ptrdiff_t>(data + parse.dataLength));
            return load;
        }
    }
    Sys().Log().Error(std::string(caller) + ": " + file.dosPath + " is refused: " +
                      std::string(DescribeWaveError(load.error)));
    return load;
}

std::string_view DescribeWaveError(WaveError error) {
    switch (error) {
        case WaveError::None: return "no error";
        case WaveError::NotFound: return "the file does not exist";
        case WaveError::ReadFailed: return "the file could not be read";
        case WaveError::TooLarge: return "the file is too large to be a sound";
        case WaveError::Truncated: return "the file is too short to be a WAVE file";
        case WaveError::NotRiffWave: return "the file is not a RIFF WAVE file";
        case WaveError::ChunkOverrun: return "a chunk runs past the end of the file";
        case WaveError::NoFormat: return "there is no format chunk before the samples";
        case WaveError::BadFormat: return "the format chunk is damaged";
        case WaveError::NotPcm: return "the samples are not PCM";
        case WaveError::UnsupportedFormat: return "no wave device plays this PCM format";
        case WaveError::NoData: return "there is no data chunk";
    }
    return "unknown error";
}

MCIERROR MciErrorForWave(WaveError error) {
    switch (error) {
        case WaveError::None: return 0;
        case WaveError::NotFound: return MCIERR_FILE_NOT_FOUND;
        case WaveError::ReadFailed: return MCIERR_FILE_READ;
        case WaveError::TooLarge: return MCIERR_OUT_OF_MEMORY;
        case WaveError::NotPcm:
        case WaveError::UnsupportedFormat: return MCIERR_WAVE_OUTPUTSUNSUITABLE;
        case WaveError::Truncated:
        case WaveError::NotRiffWave:
        case WaveError::ChunkOverrun:
        case WaveError::NoFormat:
        case WaveError::BadFormat:
        case WaveError::NoData: return MCIERR_INVALID_FILE;
    }
    return MCIERR_INVALID_FILE;
}

std::uint64_t FramesToMs(std::uint64_t frames, std::uint32_t rate) {
    if (rate == 0) return 0;
    return (frames * 1000u + rate - 1u) / rate;
}

std::uint64_t MsToFrames(std::uint64_t ms, std::uint32_t rate) { return ms * rate / 1000u; }

}  // namespace platform::mmsystem
