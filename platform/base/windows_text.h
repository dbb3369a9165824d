// windows_text.h: Windows text (the code page of the titles, Windows-1252) as Unicode, for what
// leaves the machine as text of today: the event log's JSON, the faces' glyphs, a window caption.
#pragma once

#include <string>
#include <string_view>

namespace platform::base {

// The character a byte of Windows-1252 stands for; 0 for the five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
constexpr char32_t UnicodeOfWindowsByte(unsigned char byte) {
    constexpr char16_t HIGH[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
    };
    // Latin-1 and Windows-1252 agree everywhere else.
    return byte >= 0x80 && byte < 0xA0 ? HIGH[byte - 0x80] : byte;
}

// Appends `character` (below U+10000, as every Windows-1252 character is) in UTF-8.
inline void AppendUtf8(std::string& out, char32_t character) {
    if (character < 0x80) {
        out.push_back(static_cast<char>(character));
    } else if (character < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (character >> 6)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (character >> 12)));
        out.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    }
}

// Appends a byte of Windows-1252 in UTF-8; an undefined byte becomes U+FFFD, the replacement
// character.
inline void AppendWindowsByteAsUtf8(std::string& out, unsigned char byte) {
    char32_t character = UnicodeOfWindowsByte(byte);
    AppendUtf8(out, byte != 0 && character == 0 ? U'\uFFFD' : character);
}

inline std::string Utf8OfWindowsText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char byte : text) AppendWindowsByteAsUtf8(out, byte);
    return out;
}

}  // namespace platform::base
