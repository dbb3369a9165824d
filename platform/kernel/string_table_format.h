// string_table_format.h: how strings are stored, as the 16-bit Windows layout stores them.
// String id n lives in the RT_STRING resource numbered n / 16 + 1, as entry n % 16 of that block.
// A block holds exactly 16 entries in order, each a length BYTE followed by that many characters
// (no terminator); an absent string is an entry of length 0.
// Written by the resource compiler; read by LoadString (resources.cpp).
#pragma once

#include "platform/api/win_types.h"

namespace platform::kernel {

constexpr unsigned STRINGS_PER_BLOCK = 16;
constexpr unsigned MAX_STRING_LENGTH = 255;  // the length is one byte

constexpr WORD StringBlockId(UINT stringId) { return static_cast<WORD>(stringId / STRINGS_PER_BLOCK + 1); }
constexpr unsigned StringBlockIndex(UINT stringId) { return stringId % STRINGS_PER_BLOCK; }

}  // namespace platform::kernel
