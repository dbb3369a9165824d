// upper_case.h: the two upper-casing rules, and case-blind equality under each. Nothing here
// depends on the C library's locale, so a name folds the same way on every machine.
// ANSI: the Windows code page (Windows-1252) maps a-z, the accented small letters 0xE0..0xFE
// (not 0xF7, the division sign) and the code page's four other small letters (0x9A s caron, 0x9C
// oe, 0x9E z caron, 0xFF y diaeresis) to their capitals; every other byte is its own capital
// (0xDF sharp s and 0xB5 micro have none here). ASCII: a-z to A-Z, every other byte kept.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::base {

// Windows text (class names, atoms, properties, module, resource and routine names) is compared as
// AnsiUpper and lstrcmpi compare it: by the code page's capitals.
constexpr char ToUpperAnsi(char c) {
    auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 0x20);
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 0x20);
    switch (b) {
        case 0x9A: return static_cast<char>(0x8A);  // s caron
        case 0x9C: return static_cast<char>(0x8C);  // oe ligature
        case 0x9E: return static_cast<char>(0x8E);  // z caron
        case 0xFF: return static_cast<char>(0x9F);  // y diaeresis
        default: return c;
    }
}

// DOS names (files, folders, drive letters) and the names and words of our own formats (titles,
// scenarios, key names, media commands): DOS upper-cases only the ASCII letters of a file name,
// and our formats spell their names in ASCII.
constexpr char ToUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Either rule over a whole text, and equality of two texts once both are upper-cased.
template <char (*Upper)(char)>
std::string UpperCased(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = Upper(c);
    return upper;
}

template <char (*Upper)(char)>
constexpr bool EqualWhenUpperCased(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Upper(a[i]) != Upper(b[i])) return false;
    }
    return true;
}

inline std::string ToUpperAnsi(std::string_view text) { return UpperCased<ToUpperAnsi>(text); }
inline std::string ToUpperAscii(std::string_view text) { return UpperCased<ToUpperAscii>(text); }
constexpr bool EqualsIgnoringAnsiCase(std::string_view a, std::string_view b) {
    return EqualWhenUpperCased<ToUpperAnsi>(a, b);
}
constexpr bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return EqualWhenUpperCased<ToUpperAscii>(a, b);
}

}  // namespace platform::base
