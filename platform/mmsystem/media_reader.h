// media_reader.h: reading a media file (a sound or a video) into memory by name, as the MCI
// drivers and sndPlaySound read theirs: through the multimedia file layer, so compound
// "title+element" names work too. A size cap is applied before anything is allocated.
// Invariants: the file is closed before the call returns, whatever happened; bytes never holds
// more than the cap.
// Elsewhere: finding and opening the file (mmio.h), making sense of the bytes (wave_file.h,
// avi_header.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::mmsystem {

enum class MediaReadError {
    None,
    NotFound,    // no such file, or the name was refused
    ReadFailed,  // the file could not be read to the end
    TooLarge,    // whole reads only: the file is above the cap
};

enum class MediaExtent {
    Whole,   // the whole file; above the cap is TooLarge
    Prefix,  // at most the first `cap` bytes
};

struct MediaBytes {
    MediaReadError error = MediaReadError::None;
    std::string dosPath;
    std::uint32_t fileSize = 0;
    std::vector<std::uint8_t> bytes;
};

MediaBytes ReadMediaFile(std::string_view caller, std::string_view name, std::uint32_t cap, MediaExtent extent);

}  // namespace platform::mmsystem
