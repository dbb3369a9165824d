// strings.h: the ANSI (Windows-1252) case rules shared by AnsiUpper, lstrcmpi and the atom table.
// Upper-casing maps a-z, the accented small letters 0xE0..0xFE (not 0xF7, the division sign) and
// the code page's four other small letters (0x9A s caron, 0x9C oe, 0x9E z caron, 0xFF y diaeresis)
// to their capitals; every other byte is its own capital (0xDF sharp s and 0xB5 micro have none here).
// Elsewhere: the flat string calls (strings.cpp), formatting (wsprintf.cpp).
#pragma once

#include <string>
#include <string_view>

namespace platform::kernel {

char ToUpperAnsi(char c);
std::string ToUpperAnsi(std::string_view text);

}  // namespace platform::kernel
