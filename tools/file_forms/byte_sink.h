// byte_sink.h: the bytes of a file being built by the build-time painters, little-endian as every
// form they write wants them (BMP, GIF, RIFF palettes, cursors), and writing them out whole.
// Invariant: a file is written in one go from a complete buffer; a failed write says so and the
// caller stops.
// Elsewhere: the BMP headers both painters write (bmp_headers.h).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace file_forms {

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
    // The characters as they stand, without a terminator ("RIFF", "GIF89a").
    void Text(std::string_view text) {
        for (char c : text) U8(static_cast<unsigned char>(c));
    }
    std::uint32_t Size() const { return static_cast<std::uint32_t>(bytes.size()); }
};

[[nodiscard]] inline bool WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

}  // namespace file_forms
