// raster_op.h: the ternary raster operations of BitBlt and PatBlt, applied bit by bit to pixel
// values. The operation index is the ROP code's third byte, the result of the operation on the
// sample values pattern 0xF0, source 0xCC, destination 0xAA, as the codes are documented; on
// indexed devices the bits are those of the indices, as display hardware combined them.
// Elsewhere: which pixels take part (device_context.cpp, bitmap.cpp).
#pragma once

#include <cstdint>

#include "platform/api/win_types.h"

namespace platform::gdi {

class RasterOp {
public:
    explicit RasterOp(DWORD rop) : m_index(static_cast<std::uint8_t>((rop >> 16) & 0xFF)) {}

    bool UsesPattern() const { return ((m_index >> 4) & 0x0F) != (m_index & 0x0F); }
    bool UsesSource() const { return ((m_index >> 2) & 0x33) != (m_index & 0x33); }
    bool UsesDestination() const { return ((m_index >> 1) & 0x55) != (m_index & 0x55); }
    // The result is the source as it is (SRCCOPY).
    bool CopiesSource() const { return m_index == 0xCC; }

    std::uint32_t Apply(std::uint32_t pattern, std::uint32_t source, std::uint32_t destination) const;

private:
    std::uint8_t m_index;
};

}  // namespace platform::gdi
