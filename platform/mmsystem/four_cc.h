// four_cc.h: RIFF chunk and form identifiers as the little-endian words the files hold
// ("RIFF", "WAVE", "avih"...), for the WAV and AVI readers.
#pragma once

#include <cstdint>

namespace platform::mmsystem {

constexpr std::uint32_t FourCc(char a, char b, char c, char d) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(a)) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(b)) << 8) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(c)) << 16) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(d)) << 24);
}

}  // namespace platform::mmsystem
