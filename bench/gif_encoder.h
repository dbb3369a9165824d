// gif_encoder.h: a plain GIF writer for the benchmarks' own pictures: one image, a global colour
// table, LZW with a clear code whenever the table is full, data in 255-byte sub-blocks.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace bench {

struct GifPicture {
    int width = 0, height = 0;
    int tableBits = 8;                   // 2^tableBits colours
    std::vector<std::uint8_t> rgb;       // 3 bytes an entry
    std::vector<std::uint8_t> indices;   // rows from the top
};

inline std::string EncodeGif(const GifPicture& p) {
    std::string out = "GIF89a";
    auto u16 = [&out](int v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    u16(p.width);
    u16(p.height);
    out.push_back(static_cast<char>(0x80 | (p.tableBits - 1)));
    out.append(2, '\0');
    out.append(reinterpret_cast<const char*>(p.rgb.data()), p.rgb.size());
    out.push_back(',');
    u16(0);
    u16(0);
    u16(p.width);
    u16(p.height);
    out.push_back('\0');
    int codeSize = p.tableBits < 2 ? 2 : p.tableBits;
    out.push_back(static_cast<char>(codeSize));

    std::string data;
    std::uint32_t bits = 0;
    int count = 0;
    int clear = 1 << codeSize, width = codeSize + 1, next = clear + 2;
    auto emit = [&](int code) {
        bits |= static_cast<std::uint32_t>(code) << count;
        for (count += width; count >= 8; count -= 8, bits >>= 8) data.push_back(static_cast<char>(bits & 0xFF));
    };
    std::unordered_map<std::uint32_t, int> table;  // (prefix << 8 | byte) -> code
    emit(clear);
    int prefix = -1;
    for (std::uint8_t pixel : p.indices) {
        if (prefix < 0) {
            prefix = pixel;
            continue;
        }
        std::uint32_t key = static_cast<std::uint32_t>(prefix) << 8 | pixel;
        if (auto it = table.find(key); it != table.end()) {
            prefix = it->second;
            continue;
        }
        emit(prefix);
        if (next < 4096) {
            table[key] = next++;
            if (next > (1 << width) && width < 12) ++width;
        } else {
            emit(clear);
            table.clear();
            width = codeSize + 1;
            next = clear + 2;
        }
        prefix = pixel;
    }
    if (prefix >= 0) {
        emit(prefix);
        // The decoder adds an entry for this code too, and may widen before the end code.
        if (next < 4096 && ++next > (1 << width) && width < 12) ++width;
    }
    emit(clear + 1);
    if (count > 0) data.push_back(static_cast<char>(bits & 0xFF));
    for (std::size_t at = 0; at < data.size(); at += 255) {
        std::string part = data.substr(at, 255);
        out.push_back(static_cast<char>(part.size()));
        out += part;
    }
    out.push_back('\0');
    out.push_back(';');
    return out;
}

}  // namespace bench
