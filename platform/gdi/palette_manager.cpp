// palette_manager.cpp: realisation of logical palettes onto the system palette (rules in the header).
// Invariants: static slots keep their colours; every slot in a realised map is < 256.
// A title realises its picture's palette at every drawing, so a foreground realisation that can
// change nothing is recognised first (RealiseAgain) and costs two comparisons.
#include "platform/gdi/palette_manager.h"

#include <algorithm>
#include <span>

namespace platform::gdi {

LogicalPalette::LogicalPalette(std::vector<PaletteEntry> entries)
    : GdiObject(ObjectKind::Palette), m_entries(std::move(entries)), m_map(m_entries.size(), 0) {
    m_firstIndexOf.reserve(m_entries.size());
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        m_firstIndexOf.push_back(std::uint64_t{PackRgb(m_entries[i].colour)} << 16 | i);
    }
    std::sort(m_firstIndexOf.begin(), m_firstIndexOf.end());
    auto sameColour = [](std::uint64_t a, std::uint64_t b) { return a >> 16 == b >> 16; };
    m_firstIndexOf.erase(std::unique(m_firstIndexOf.begin(), m_firstIndexOf.end(), sameColour), m_firstIndexOf.end());
}

int LogicalPalette::NearestEntry(Rgb colour) const {
    std::uint64_t packed = PackRgb(colour);
    auto exact = std::lower_bound(m_firstIndexOf.begin(), m_firstIndexOf.end(), packed << 16);
    if (exact != m_firstIndexOf.end() && *exact >> 16 == packed) return static_cast<int>(*exact & 0xFFFF);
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

// A foreground realisation places a palette by its entries alone (every free slot is taken back
// first), so the same entries onto the system palette that their last realisation left take the
// same slots and change nothing: only the holders, the foreground and the map are to be set.
bool PaletteManager::RealiseAgain(HPALETTE handle, LogicalPalette& palette) {
    if (!m_lastForeground || m_lastForeground->system != m_system || m_lastForeground->entries != palette.Entries()) {
        return false;
    }
    m_holder.fill(0);
    for (int slot : m_lastForeground->taken) m_holder[slot] = handle;
    m_foreground = handle;
    palette.SetMap(m_lastForeground->map);
    return true;
}

UINT PaletteManager::Realise(HPALETTE handle, LogicalPalette& palette, Realisation how) {
    if (how == Realisation::Foreground && RealiseAgain(handle, palette)) return 0;
    const auto& entries = palette.Entries();
    std::vector<std::uint8_t> map(entries.size(), 0);
    std::array<bool, 256> placedNow{};
    std::vector<int> taken;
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
                taken.push_back(slot);
            }
        }
        if (slot < 0) slot = NearestIndex(std::span<const Rgb>(m_system), e.colour);
        map[i] = static_cast<std::uint8_t>(slot);
    }
    if (how == Realisation::Foreground) m_lastForeground = ForegroundRealisation{entries, map, taken, m_system};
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
