// raster_op.cpp: a ternary raster operation as the union of its minterms: bit m of the index is
// set when the result is 1 for pattern bit (m >> 2), source bit ((m >> 1) & 1), destination bit (m & 1).
#include "platform/gdi/raster_op.h"

namespace platform::gdi {

std::uint32_t RasterOp::Apply(std::uint32_t pattern, std::uint32_t source, std::uint32_t destination) const {
    switch (m_index) {
    case 0x00: return 0;
    case 0xFF: return 0xFFFFFFFFu;
    case 0xCC: return source;
    case 0xF0: return pattern;
    default: break;
    }
    std::uint32_t result = 0;
    for (int m = 0; m < 8; ++m) {
        if (((m_index >> m) & 1) == 0) continue;
        std::uint32_t p = (m & 4) ? pattern : ~pattern;
        std::uint32_t s = (m & 2) ? source : ~source;
        std::uint32_t d = (m & 1) ? destination : ~destination;
        result |= p & s & d;
    }
    return result;
}

}  // namespace platform::gdi
