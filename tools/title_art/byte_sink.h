// byte_sink.h: the bytes of a file being written, little-endian as every format here wants them,
// and writing them out whole.
// Invariant: a file is written in one go from a complete buffer; a failed write says so and the
// caller stops the build.
// Elsewhere: the formats themselves (bmp_file.cpp, riff_palette_file.cpp, cursor_file.cpp).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace title_art {

struct ByteSink {
    std::vector<std::uint8_t> bytes;

    void U8(std::uint32_t v) { bytes.push_back(static_cast<std::uint8_t>(v)); }
    void U16(std::uint32_t v) {
        U8(v & 0xFF);
        U8((v >> 8) & 0xFF);
    }
    void U32(std::uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void Text(const char* fourCharacters) {
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(fourCharacters[i]));
    }
    std::uint32_t Size() const { return static_cast<std::uint32_t>(bytes.size()); }
};

[[nodiscard]] inline bool WriteWholeFile(const std::string& path, const ByteSink& sink) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(sink.bytes.data(), 1, sink.bytes.size(), f) == sink.bytes.size();
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

}  // namespace title_art
