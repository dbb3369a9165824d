// lzw_encoder.cpp: the string table is a child array: the code of prefix p followed by index c is
// next[p * alphabet + c], 0 meaning "not in the table" (no string's code is 0, which is always a
// single index's). The encoder adds one string after each code it sends, one ahead of the decoder, and
// widens as soon as the next code it may send no longer fits, which is where a decoder widens.
#include "tools/demo_pictures/lzw_encoder.h"

#include <algorithm>

namespace demo_pictures {
namespace {

constexpr int MAX_CODE_BITS = 12;
constexpr int TABLE_SIZE = 1 << MAX_CODE_BITS;

class CodeWriter {
public:
    void Put(int code, int width) {
        m_bits |= static_cast<std::uint32_t>(code) << m_count;
        m_count += width;
        while (m_count >= 8) {
            m_bytes.push_back(static_cast<std::uint8_t>(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    std::vector<std::uint8_t> Finish() {
        if (m_count > 0) m_bytes.push_back(static_cast<std::uint8_t>(m_bits & 0xFF));
        return std::move(m_bytes);
    }

private:
    std::vector<std::uint8_t> m_bytes;
    std::uint32_t m_bits = 0;
    int m_count = 0;
};

}  // namespace

std::vector<std::uint8_t> CompressLzw(const std::vector<std::uint8_t>& indices, int minimumCodeSize) {
    const int clearCode = 1 << minimumCodeSize;
    const int endCode = clearCode + 1;
    const std::size_t alphabet = static_cast<std::size_t>(clearCode);
    std::vector<std::uint16_t> next(static_cast<std::size_t>(TABLE_SIZE) * alphabet, 0);
    int nextCode = endCode + 1;
    int width = minimumCodeSize + 1;

    CodeWriter out;
    out.Put(clearCode, width);
    if (indices.empty()) {
        out.Put(endCode, width);
        return out.Finish();
    }
    int prefix = indices[0];
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const std::size_t slot = static_cast<std::size_t>(prefix) * alphabet + indices[i];
        if (next[slot] != 0) {
            prefix = next[slot];
            continue;
        }
        out.Put(prefix, width);
        if (nextCode == TABLE_SIZE) {
            out.Put(clearCode, width);
            std::fill(next.begin(), next.end(), 0);
            nextCode = endCode + 1;
            width = minimumCodeSize + 1;
        } else {
            next[slot] = static_cast<std::uint16_t>(nextCode++);
            if (nextCode > (1 << width) && width < MAX_CODE_BITS) ++width;
        }
        prefix = indices[i];
    }
    out.Put(prefix, width);
    // A decoder counts this last code as if a string came with it, so the end code may be wider.
    if (nextCode + 1 > (1 << width) && width < MAX_CODE_BITS) ++width;
    out.Put(endCode, width);
    return out.Finish();
}

}  // namespace demo_pictures
