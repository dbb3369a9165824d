// palette_api.cpp: the flat palette calls. Realisation does something only on the palette device;
// a realisation that changed the system palette is passed to USER's listener with the window of
// the realising DC (0 for a memory DC).
#include "platform/api/gdi_palette.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/api/gdi_dc.h"
#include "platform/core/system.h"
#include "platform/gdi/colour.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/palette_manager.h"
#include "platform/gdi/window_dc.h"

using platform::Sys;
using platform::gdi::DeviceContext;
using platform::gdi::Gdi;
using platform::gdi::LogicalPalette;
using platform::gdi::PaletteEntry;

namespace {
constexpr WORD PALETTE_VERSION = 0x300;
constexpr WORD MAX_PALETTE_ENTRIES = 256;
}  // namespace

HPALETTE CreatePalette(const LOGPALETTE* palette) {
    if (palette == nullptr || palette->palVersion != PALETTE_VERSION || palette->palNumEntries == 0 ||
        palette->palNumEntries > MAX_PALETTE_ENTRIES) {
        Sys().Log().Error("CreatePalette: no palette, a version other than 0x300, or an entry count outside 1..256");
        return 0;
    }
    // The entries run on past the declared one-entry array, as callers allocate them.
    const BYTE* raw = reinterpret_cast<const BYTE*>(palette) + offsetof(LOGPALETTE, palPalEntry);
    std::vector<PaletteEntry> entries(palette->palNumEntries);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const BYTE* e = raw + 4 * i;
        entries[i] = PaletteEntry{platform::gdi::Rgb{e[0], e[1], e[2]}, e[3]};
    }
    HPALETTE handle = Gdi().Add(std::make_unique<LogicalPalette>(std::move(entries)));
    if (handle == 0) Sys().Log().Error("CreatePalette: no handle is left");
    return handle;
}

HPALETTE SelectPalette(HDC hdc, HPALETTE palette, BOOL forceBackground) {
    DeviceContext* dc = Gdi().FindDC(hdc);
    LogicalPalette* logical = Gdi().FindPalette(palette);
    if (dc == nullptr || logical == nullptr) {
        Sys().Log().Error("SelectPalette: unknown device context or palette");
        return 0;
    }
    HPALETTE previous = dc->palette;
    if (auto* old = Gdi().Find(previous)) old->DropSelection();
    logical->AddSelection();
    dc->palette = palette;
    dc->paletteBackground = forceBackground != FALSE;
    return previous;
}

UINT RealizePalette(HDC hdc) {
    DeviceContext* dc = Gdi().FindDCFor(hdc, "RealizePalette");
    if (dc == nullptr) return 0;
    if (!Gdi().IsPaletteDevice() || dc->palette == Gdi().Stock(DEFAULT_PALETTE)) return 0;
    LogicalPalette* logical = Gdi().FindPalette(dc->palette);
    if (logical == nullptr) return 0;
    auto how = dc->paletteBackground ? platform::gdi::Realisation::Background : platform::gdi::Realisation::Foreground;
    UINT changed = Gdi().Palettes().Realise(dc->palette, *logical, how);
    if (changed > 0) Gdi().NotifyPaletteChanged(platform::gdi::WindowOfDC(hdc));
    return changed;
}

UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF colour) {
    LogicalPalette* logical = Gdi().FindPalette(palette);
    if (logical == nullptr) {
        Sys().Log().Error("GetNearestPaletteIndex: unknown palette");
        return static_cast<UINT>(CLR_INVALID);
    }
    return static_cast<UINT>(logical->NearestEntry(platform::gdi::RgbOf(colour)));
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries) {
    LogicalPalette* logical = Gdi().FindPalette(palette);
    if (logical == nullptr) {
        Sys().Log().Error("GetPaletteEntries: unknown palette");
        return 0;
    }
    const auto& all = logical->Entries();
    if (entries == nullptr) return static_cast<UINT>(all.size());
    UINT copied = 0;
    for (std::size_t i = start; i < all.size() && copied < count; ++i, ++copied) {
        entries[copied] = PALETTEENTRY{all[i].colour.r, all[i].colour.g, all[i].colour.b, all[i].flags};
    }
    return copied;
}

UINT GetSystemPaletteEntries(HDC hdc, UINT start, UINT count, PALETTEENTRY* entries) {
    if (Gdi().FindDCFor(hdc, "GetSystemPaletteEntries") == nullptr) return 0;
    if (!Gdi().IsPaletteDevice()) return 0;
    const auto& system = Gdi().Palettes().SystemPalette();
    if (entries == nullptr) return static_cast<UINT>(system.size());
    UINT copied = 0;
    for (std::size_t i = start; i < system.size() && copied < count; ++i, ++copied) {
        entries[copied] = PALETTEENTRY{system[i].r, system[i].g, system[i].b, 0};
    }
    return copied;
}
