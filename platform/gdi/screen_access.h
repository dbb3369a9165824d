// screen_access.h: the screen as a person sees it, for the player (a window backend presents it,
// screenshots are written from it) and for tests (pixels, checksums). Reading never changes the
// screen. On the palette device pixels are system-palette indices shown through the system
// palette as it is now; on the 16-colour device VGA indices; in true colour the colours themselves.
// Elsewhere: the framebuffer itself (screen.h), the PNG encoding (png_writer.h).
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/api/win_types.h"

namespace platform::gdi {

struct ScreenImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // red, green, blue a pixel, rows top to bottom
};

// For a window backend, once a frame when ScreenGeneration() moved: the screen as 0x00RRGGBB
// words, rows top to bottom, `pixels` resized to ScreenWidth() x ScreenHeight() (reusing its
// storage). One table look-up a pixel on the indexed devices, a row copy in true colour.
void ScreenToRgb(std::vector<std::uint32_t>& pixels);
// The same as red, green, blue bytes.
ScreenImage ScreenToRgb();
int ScreenWidth();
int ScreenHeight();
// Grows whenever what the screen shows may have changed (a pixel written, the system palette
// recoloured); a backend repaints only when it differs from the value it last presented.
std::uint64_t ScreenGeneration();
// An 8-bit indexed PNG carrying the system palette on the palette device, else RGB, into a file
// the caller opened for writing (and closes).
bool WriteScreenshotPng(std::FILE* file);
// The same into the file at `path`, made or emptied.
bool WriteScreenshotPng(const std::filesystem::path& path);
// FNV-1a (32-bit) over the red, green, blue bytes of the part of `rect` on the screen, row by row;
// equal pictures give equal sums whatever the display mode.
std::uint32_t ScreenChecksum(const RECT& rect);
// The colour shown at (x, y); CLR_INVALID (0xFFFFFFFF) outside the screen.
COLORREF ScreenPixelRgb(int x, int y);
// The stored index at (x, y) on the palette and 16-colour devices; -1 in true colour or outside.
int ScreenPixelIndex(int x, int y);

}  // namespace platform::gdi
