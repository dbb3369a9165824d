// palette_manager.h: logical palettes and the 256-entry system palette of the palette device.
// Slots 0-9 and 246-255 hold the 20 static colours and never change; slots 10-245 are free.
// Realising answers how many system entries it changed, by this rule:
//  - foreground: every free slot is taken back; logical entries are placed in order; an entry
//    whose colour equals a static colour, or one already placed by this realisation, shares that
//    slot (unless flagged PC_NOCOLLAPSE or PC_RESERVED); every other entry takes the next free slot,
//    counting 1 when the slot held another colour; entries beyond the free slots take the nearest
//    system entry. So the first realisation of a palette of n distinct non-static colours answers
//    n (at most 236), the same palette again answers 0, another palette the slots it recoloured.
//  - background: an entry equal to a static colour or to a colour some palette holds shares that
//    slot; others take free slots no palette holds (the foreground palette keeps its own), else
//    the nearest system entry.
// PC_EXPLICIT entries name a system slot (low byte) and change nothing.
// Elsewhere: messages about a change (USER, through window_dc.h); which palette a DC holds (device_context.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/api/win_types.h"
#include "platform/gdi/colour.h"
#include "platform/gdi/gdi_object.h"

namespace platform::gdi {

constexpr BYTE PALETTE_FLAG_RESERVED = 0x01;
constexpr BYTE PALETTE_FLAG_EXPLICIT = 0x02;
constexpr BYTE PALETTE_FLAG_NOCOLLAPSE = 0x04;

struct PaletteEntry {
    Rgb colour;
    BYTE flags = 0;
    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

class LogicalPalette : public GdiObject {
public:
    explicit LogicalPalette(std::vector<PaletteEntry> entries);

    const std::vector<PaletteEntry>& Entries() const { return m_entries; }
    // Logical index -> system slot, valid once realised (the stock palette is born realised).
    const std::vector<std::uint8_t>& Map() const { return m_map; }
    bool IsRealised() const { return m_realised; }
    void SetMap(std::vector<std::uint8_t> map) {
        m_map = std::move(map);
        m_realised = true;
    }
    // The entry nearest to colour, ties to the lowest index (an exact colour finds its first entry).
    int NearestEntry(Rgb colour) const;

private:
    std::vector<PaletteEntry> m_entries;
    // Each colour the entries hold with its first index, as packed colour << 16 | index, sorted:
    // exact colours (what a DIB drawn in its own palette asks for) are found without a scan.
    std::vector<std::uint64_t> m_firstIndexOf;
    std::vector<std::uint8_t> m_map;
    bool m_realised = false;
};

enum class Realisation { Foreground, Background };

class PaletteManager {
public:
    PaletteManager();

    const std::array<Rgb, 256>& SystemPalette() const { return m_system; }
    // Realises `palette` (known by `handle`) and answers how many system entries changed.
    UINT Realise(HPALETTE handle, LogicalPalette& palette, Realisation how);
    // The system slot of logical entry `index`; an unrealised palette is matched to the nearest
    // system colours as they stand, changing nothing.
    std::uint8_t SlotOf(const LogicalPalette& palette, int index) const;
    // Forgets what a deleted palette held: its slots become free for background realisations.
    void Forget(HPALETTE handle);
    HPALETTE Foreground() const { return m_foreground; }
    // Grows each time a realisation changed the system palette (what the screen shows changed).
    std::uint64_t Changes() const { return m_changes; }
    // The static slots hold the static colours.
    bool CheckInvariants() const;

private:
    // What the last foreground realisation took and left, to see when another changes nothing.
    struct ForegroundRealisation {
        std::vector<PaletteEntry> entries;
        std::vector<std::uint8_t> map;
        std::vector<int> taken;          // the free slots it took, in order
        std::array<Rgb, 256> system{};   // the system palette it left
    };
    bool RealiseAgain(HPALETTE handle, LogicalPalette& palette);

    std::array<Rgb, 256> m_system{};
    std::array<HPALETTE, 256> m_holder{};  // the palette that placed a colour in a free slot; 0 = none
    HPALETTE m_foreground = 0;
    std::uint64_t m_changes = 0;
    std::optional<ForegroundRealisation> m_lastForeground;
};

}  // namespace platform::gdi
