// handle_ranges.h: which 16-bit values each kind of handle is drawn from.
// The kinds never overlap, so a handle passed to the wrong call is simply unknown there, and a
// handle seen in a log or a debugger says what it is. Windows hands out even values; so do we.
#pragma once

#include <cstdint>

namespace platform::base {

struct HandleRange {
    std::uint16_t first;
    std::uint16_t last;
    std::uint16_t step;
};

constexpr HandleRange MODULE_HANDLES{0x0100, 0x01FE, 2};     // modules and instances
constexpr HandleRange TASK_HANDLES{0x0200, 0x02FE, 2};
constexpr HandleRange GLOBAL_HANDLES{0x1000, 0x3FFE, 2};     // moveable global memory
constexpr HandleRange RESOURCE_HANDLES{0x4000, 0x4FFE, 2};   // found and loaded resources
constexpr HandleRange WINDOW_HANDLES{0x5000, 0x6FFE, 2};
constexpr HandleRange GDI_HANDLES{0x7000, 0x9FFE, 2};        // DCs, palettes, bitmaps, brushes, fonts
constexpr HandleRange CURSOR_HANDLES{0xA000, 0xA3FE, 2};
constexpr HandleRange MENU_HANDLES{0xA400, 0xA7FE, 2};
constexpr HandleRange MMIO_HANDLES{0xA800, 0xABFE, 2};     // open multimedia files
// Atoms take 0xC000..0xFFFF, as string atoms do in Windows.

}  // namespace platform::base
