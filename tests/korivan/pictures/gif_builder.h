// gif_builder.h: GIF files written here byte by byte for the decoder tests: header, colour
// tables, descriptor and LZW data from a list of codes, packed least significant bit first with
// the widths a decoder reads them at, in sub-blocks of up to 255 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace picture_test {

// Packs codes for code size `codeSize` as the decoder will read them: the width grows when the
// next table entry reaches a power of two, stays 12 once the table holds 4096 entries, and a
// clear code starts afresh (the first code after it adds no entry).
inline std::string PackCodes(int codeSize, const std::vector<int>& codes) {
    int clear = 1 << codeSize, end = clear + 1;
    int width = codeSize + 1, next = end + 1;
    bool hasPrevious = false;
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (int code : codes) {
        bits |= static_cast<std::uint32_t>(code) << count;
        count += width;
        while (count >= 8) {
            bytes.push_back(static_cast<char>(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
        if (code == clear) {
            width = codeSize + 1, next = end + 1, hasPrevious = false;
        } else if (code == end) {
            break;
        } else if (!hasPrevious) {
            hasPrevious = true;
        } else if (next < 4096) {
            ++next;
            if (next == (1 << width) && width < 12) ++width;
        }
    }
    if (count > 0) bytes.push_back(static_cast<char>(bits & 0xFF));
    return bytes;
}

// Data sub-blocks of `data`, then the terminating zero-length block when `terminate`.
inline std::string SubBlocks(const std::string& data, bool terminate = true) {
    std::string out;
    for (std::size_t at = 0; at < data.size(); at += 255) {
        std::string part = data.substr(at, 255);
        out.push_back(static_cast<char>(part.size()));
        out += part;
    }
    if (terminate) out.push_back('\0');
    return out;
}

struct GifSpec {
    int width = 4, height = 2;
    int globalBits = 1;       // table of 2^(bits + 1) entries; -1: no global table
    int localBits = -1;       // -1: no local table
    bool interlaced = false;
    int codeSize = 2;
    std::vector<int> codes;   // the LZW codes of the image
    std::string extensions;   // blocks written between the global table and the image
    std::string data;         // when not empty: the data sub-blocks as they stand, instead of codes
};

// The colour of entry i in the tables written here.
inline std::uint8_t Red(int i) { return static_cast<std::uint8_t>(i * 7 + 1); }
inline std::uint8_t Green(int i) { return static_cast<std::uint8_t>(255 - i); }
inline std::uint8_t Blue(int i) { return static_cast<std::uint8_t>(i * 3 + 100); }

inline std::string ColourTable(int bits) {
    std::string table;
    for (int i = 0; i < (2 << bits); ++i) {
        table.push_back(static_cast<char>(Red(i)));
        table.push_back(static_cast<char>(Green(i)));
        table.push_back(static_cast<char>(Blue(i)));
    }
    return table;
}

inline std::string MakeGif(const GifSpec& g) {
    std::string f = "GIF89a";
    auto u16 = [&f](int v) {
        f.push_back(static_cast<char>(v & 0xFF));
        f.push_back(static_cast<char>((v >> 8) & 0xFF));
    };
    u16(g.width);
    u16(g.height);
    f.push_back(static_cast<char>(g.globalBits >= 0 ? 0x80 | g.globalBits : 0));
    f.push_back('\0');
    f.push_back('\0');
    if (g.globalBits >= 0) f += ColourTable(g.globalBits);
    f += g.extensions;
    f.push_back(',');
    u16(0);
    u16(0);
    u16(g.width);
    u16(g.height);
    int flags = (g.localBits >= 0 ? 0x80 | g.localBits : 0) | (g.interlaced ? 0x40 : 0);
    f.push_back(static_cast<char>(flags));
    if (g.localBits >= 0) f += ColourTable(g.localBits);
    f.push_back(static_cast<char>(g.codeSize));
    f += g.data.empty() ? SubBlocks(PackCodes(g.codeSize, g.codes)) : g.data;
    f.push_back(';');
    return f;
}

// Literal codes of `pixels` with a clear code before every run of `run` of them, and the end code.
inline std::vector<int> LiteralCodes(int codeSize, const std::vector<int>& pixels, std::size_t run = 1000) {
    std::vector<int> codes;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (i % run == 0) codes.push_back(1 << codeSize);
        codes.push_back(pixels[i]);
    }
    codes.push_back((1 << codeSize) + 1);
    return codes;
}

}  // namespace picture_test
