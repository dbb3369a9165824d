// palette_manager.cpp: realisation of logical palettes onto the system palette (rules in the header).
// Invariants: static slots keep their colours; every slot in a realised map is < 256.
#include "platform/gdi/palette_manager.h"

#include <span>

namespace platform::gdi {

int LogicalPalette::NearestEntry(Rgb colour) const {
    int best = 0;
    int bestDistance = -1;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        int d = ColourDistance(m_entries[i].colour, colour);
        if (bestDistance < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

PaletteManager::PaletteManager() {
    const auto& statics = StaticColours();
    for (int i = 0; i < STATIC_COLOUR_COUNT; ++i) m_system[StaticSlot(i)] = statics[i];
}

namespace {

bool Collapses(const PaletteEntry& e) { return (e.flags & (PALETTE_FLAG_NOCOLLAPSE | PALETTE_FLAG_RESERVED)) == 0; }

// First static slot holding `c`, or -1.
int StaticSlotOf(const std::array<Rgb, 256>& system, Rgb c) {
    for (int i = 0; i < STATIC_COLOUR_COUNT; ++i) {
        if (system[StaticSlot(i)] == c) return StaticSlot(i);
    }
    return -1;
}

}  // namespace

UINT PaletteManager::Realise(HPALETTE handle, LogicalPalette& palette, Realisation how) {
    const auto& entries = palette.Entries();
    std::vector<std::uint8_t> map(entries.size(), 0);
    std::array<bool, 256> placedNow{};
    UINT changed = 0;

    if (how == Realisation::Foreground) {
        m_holder.fill(0);
        m_foreground = handle;
    }
    int nextFree = STATIC_LOW_COUNT;
    auto takeFreeSlot = [&]() -> int {
        while (nextFree < FIRST_HIGH_STATIC) {
            int slot = nextFree++;
            if (m_holder[slot] == 0) return slot;
        }
        return -1;
    };

    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PaletteEntry& e = entries[i];
        if (e.flags & PALETTE_FLAG_EXPLICIT) {
            map[i] = e.colour.r;  // the low byte of the entry names the slot
            continue;
        }
        int slot = -1;
        if (Collapses(e)) {
            slot = StaticSlotOf(m_system, e.colour);
            for (int s = STATIC_LOW_COUNT; slot < 0 && s < FIRST_HIGH_STATIC; ++s) {
                bool shareable = how == Realisation::Foreground ? placedNow[s] : m_holder[s] != 0;
                if (shareable && m_system[s] == e.colour) slot = s;
            }
        }
        if (slot < 0) {
            slot = takeFreeSlot();
            if (slot >= 0) {
                if (!(m_system[slot] == e.colour)) ++changed;
                m_system[slot] = e.colour;
                m_holder[slot] = handle;
                placedNow[slot] = true;
            }
        }
        if (slot < 0) slot = NearestIndex(std::span<const Rgb>(m_system), e.colour);
        map[i] = static_cast<std::uint8_t>(slot);
    }
    palette.SetMap(std::move(map));
    if (changed > 0) ++m_changes;
    return changed;
}

std::uint8_t PaletteManager::SlotOf(const LogicalPalette& palette, int index) const {
    const auto& entries = palette.Entries();
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return 0;
    if (palette.IsRealised()) return palette.Map()[index];
    const PaletteEntry& e = entries[index];
    if (e.flags & PALETTE_FLAG_EXPLICIT) return e.colour.r;
    return static_cast<std::uint8_t>(NearestIndex(std::span<const Rgb>(m_system), e.colour));
}

bool PaletteManager::CheckInvariants() const {
    for (int i = 0; i < STATIC_COLOUR_COUNT; ++i) {
        if (!(m_system[StaticSlot(i)] == StaticColours()[i])) return false;
    }
    return true;
}

void PaletteManager::Forget(HPALETTE handle) {
    if (handle == 0) return;
    for (auto& holder : m_holder) {
        if (holder == handle) holder = 0;
    }
    if (m_foreground == handle) m_foreground = 0;
}

}  // namespace platform::gdi
