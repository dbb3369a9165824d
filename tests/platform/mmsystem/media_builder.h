// media_builder.h: small RIFF files built in the test, field by field: WAVE sounds (PCM or not,
// whole or damaged), AVI files with a main header and a video stream header, and playable AVI
// files whose frames are uncompressed 8-bit pictures of two colours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace testsupport {

inline std::string U16(std::uint32_t v) {
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}
inline std::string U32(std::uint32_t v) { return U16(v & 0xFFFF) + U16(v >> 16); }

// A chunk: its four-character id, its size, its body and, for an odd size, the pad byte.
inline std::string Chunk(std::string_view id, std::string_view body) {
    std::string chunk = std::string(id) + U32(static_cast<std::uint32_t>(body.size())) + std::string(body);
    if (body.size() % 2 != 0) chunk += '\0';
    return chunk;
}

// A chunk whose size field says `claimed` whatever its body holds.
inline std::string ChunkClaiming(std::string_view id, std::uint32_t claimed, std::string_view body) {
    return std::string(id) + U32(claimed) + std::string(body);
}

inline std::string List(std::string_view type, std::string_view chunks) {
    return Chunk("LIST", std::string(type) + std::string(chunks));
}

// "RIFF", the size of what follows it, the form type, the chunks.
inline std::string Riff(std::string_view form, std::string_view chunks) {
    return "RIFF" + U32(static_cast<std::uint32_t>(4 + chunks.size())) + std::string(form) + std::string(chunks);
}

struct WaveFormat {
    std::uint16_t tag = 1;  // WAVE_FORMAT_PCM
    std::uint16_t channels = 1;
    std::uint32_t rate = 11025;
    std::uint16_t bits = 8;
    std::uint16_t BlockAlign() const { return static_cast<std::uint16_t>(channels * ((bits + 7) / 8)); }
};

// The 16 bytes of a PCM format chunk's body.
inline std::string FormatBody(const WaveFormat& f) {
    return U16(f.tag) + U16(f.channels) + U32(f.rate) + U32(f.rate * f.BlockAlign()) + U16(f.BlockAlign()) +
           U16(f.bits);
}

// Silence of `frames` sample frames in the format (8-bit silence is 0x80).
inline std::string Samples(const WaveFormat& f, std::uint32_t frames) {
    return std::string(static_cast<std::size_t>(frames) * f.BlockAlign(), f.bits == 8 ? '\x80' : '\0');
}

// A whole WAVE file holding `ms` milliseconds of silence.
inline std::string WaveFile(std::uint32_t ms, WaveFormat f = {}) {
    std::uint32_t frames = static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms) * f.rate / 1000);
    return Riff("WAVE", Chunk("fmt ", FormatBody(f)) + Chunk("data", Samples(f, frames)));
}

struct AviShape {
    std::uint32_t width = 160;
    std::uint32_t height = 120;
    std::uint32_t frames = 15;
    std::uint32_t microSecPerFrame = 66667;  // 15 frames a second
};

// MainAVIHeader: 56 bytes.
inline std::string AviMainHeader(const AviShape& s) {
    return U32(s.microSecPerFrame) + U32(0) + U32(0) + U32(0x10) + U32(s.frames) + U32(0) + U32(1) + U32(0) +
           U32(s.width) + U32(s.height) + U32(0) + U32(0) + U32(0) + U32(0);
}

// AVIStreamHeader of a video stream: 56 bytes.
inline std::string VideoStreamHeader(const AviShape& s) {
    return std::string("vids") + "DIB " + U32(0) + U16(0) + U16(0) + U32(0) + U32(s.microSecPerFrame) +
           U32(1000000) + U32(0) + U32(s.frames) + U32(0) + U32(0xFFFFFFFF) + U32(0) + U16(0) + U16(0) +
           U16(static_cast<std::uint16_t>(s.width)) + U16(static_cast<std::uint16_t>(s.height));
}

inline std::string AviFile(const AviShape& s = {}) {
    std::string header = List("hdrl", Chunk("avih", AviMainHeader(s)) + List("strl", Chunk("strh", VideoStreamHeader(s))));
    return Riff("AVI ", header + List("movi", ""));
}

// The colours of a playable AVI file's frames: frame i is filled with the first when i is even,
// the second when it is odd.
constexpr std::uint32_t PLAYABLE_EVEN_RGB = 0x2050C0;  // 0xRRGGBB
constexpr std::uint32_t PLAYABLE_ODD_RGB = 0xE0C040;

// A BITMAPINFOHEADER of an uncompressed 8-bit frame and its two-entry colour table.
inline std::string PlayableFrameFormat(const AviShape& s) {
    auto quad = [](std::uint32_t rgb) { return std::string{char(rgb & 0xFF), char((rgb >> 8) & 0xFF), char(rgb >> 16), 0}; };
    return U32(40) + U32(s.width) + U32(s.height) + U16(1) + U16(8) + U32(0) + U32(0) + U32(0) + U32(0) + U32(2) +
           U32(0) + quad(PLAYABLE_EVEN_RGB) + quad(PLAYABLE_ODD_RGB);
}

inline std::string PlayableAviFile(const AviShape& s = {}) {
    std::string header = List("hdrl", Chunk("avih", AviMainHeader(s)) +
                                          List("strl", Chunk("strh", VideoStreamHeader(s)) +
                                                           Chunk("strf", PlayableFrameFormat(s))));
    std::size_t rowBytes = (s.width + 3) / 4 * 4;
    std::string frames;
    std::string index;
    for (std::uint32_t i = 0; i < s.frames; ++i) {
        index += std::string("00db") + U32(0x10) + U32(static_cast<std::uint32_t>(4 + frames.size())) +
                 U32(static_cast<std::uint32_t>(rowBytes * s.height));
        frames += Chunk("00db", std::string(rowBytes * s.height, static_cast<char>(i % 2)));
    }
    return Riff("AVI ", header + List("movi", frames) + Chunk("idx1", index));
}

}  // namespace testsupport
