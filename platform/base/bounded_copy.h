// bounded_copy.h: the one way text goes into a fixed buffer.
// Invariant: the destination is always zero-terminated and never written past dstSize.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace platform::base {

// Copies src into dst[dstSize], cutting it to dstSize - 1 characters. Answers true when it fit whole.
inline bool CopyBounded(char* dst, std::size_t dstSize, std::string_view src) {
    if (dst == nullptr || dstSize == 0) return src.empty();
    std::size_t n = src.size() < dstSize - 1 ? src.size() : dstSize - 1;
    if (n > 0) std::memmove(dst, src.data(), n);
    dst[n] = '\0';
    return n == src.size();
}

// The length of a zero-terminated string, reading at most max bytes of it.
inline std::size_t BoundedLength(const char* s, std::size_t max) {
    if (s == nullptr) return 0;
    std::size_t n = 0;
    while (n < max && s[n] != '\0') ++n;
    return n;
}

}  // namespace platform::base
