// byte_cursor.h: the one reader for bytes that come from outside (files, resources, scripts).
// Invariant: no read goes past the end; a read that would sets shortRead and yields zeros, so
// parsing code can stay straight-line and check shortRead where the values start to matter.
// Elsewhere: bounded text copies (bounded_copy.h), size arithmetic (checked_size.h).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace platform::base {

struct ByteCursor {
    const std::uint8_t* at = nullptr;
    std::uint32_t left = 0;
    bool shortRead = false;
};

inline ByteCursor MakeCursor(const void* data, std::uint32_t size) {
    return ByteCursor{static_cast<const std::uint8_t*>(data), size, false};
}

inline std::uint8_t TakeU8(ByteCursor& c) {
    if (c.left == 0) {
        c.shortRead = true;
        return 0;
    }
    --c.left;
    return *c.at++;
}

// Little-endian, as every 16-bit Windows format is.
inline std::uint16_t TakeU16(ByteCursor& c) {
    std::uint16_t lo = TakeU8(c);
    std::uint16_t hi = TakeU8(c);
    return static_cast<std::uint16_t>(lo | (hi << 8));
}

inline std::uint32_t TakeU32(ByteCursor& c) {
    std::uint32_t lo = TakeU16(c);
    std::uint32_t hi = TakeU16(c);
    return lo | (hi << 16);
}

inline std::int16_t TakeI16(ByteCursor& c) { return static_cast<std::int16_t>(TakeU16(c)); }
inline std::int32_t TakeI32(ByteCursor& c) { return static_cast<std::int32_t>(TakeU32(c)); }

// Copies n bytes out; on a short read copies what there is, zero-fills the rest, sets shortRead.
inline void TakeBytes(ByteCursor& c, void* out, std::uint32_t n) {
    std::uint32_t have = n <= c.left ? n : c.left;
    if (have > 0) std::memcpy(out, c.at, have);
    if (have < n) {
        std::memset(static_cast<std::uint8_t*>(out) + have, 0, n - have);
        c.shortRead = true;
    }
    c.at += have;
    c.left -= have;
}

// Skips n bytes; skipping past the end stops at the end and sets shortRead.
inline void Skip(ByteCursor& c, std::uint32_t n) {
    if (n > c.left) {
        c.shortRead = true;
        n = c.left;
    }
    c.at += n;
    c.left -= n;
}

// A zero-terminated string; an unterminated one takes the rest and sets shortRead.
inline std::string TakeCString(ByteCursor& c) {
    std::string s;
    while (true) {
        if (c.left == 0) {
            c.shortRead = true;
            return s;
        }
        char ch = static_cast<char>(TakeU8(c));
        if (ch == '\0') return s;
        s.push_back(ch);
    }
}

}  // namespace platform::base
