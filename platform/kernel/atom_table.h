// atom_table.h: the global atom table of one machine.
// Owns every string atom's name (as first added) and reference count. Invariants: string atoms
// are 0xC000..0xFFFF and integer atoms below MAXINTATOM; one atom per name, whatever its case;
// every live string atom has a count of at least 1; names are 1..255 characters.
// Elsewhere: the flat calls (platform/api/kernel_atoms.h, defined at the end of atom_table.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "platform/api/win_types.h"
#include "platform/base/handle_table.h"

namespace platform::kernel {

class AtomTable {
public:
    static constexpr std::size_t MAX_NAME_LENGTH = 255;

    AtomTable();

    ATOM Add(LPCSTR name);
    ATOM Find(LPCSTR name) const;
    ATOM Delete(ATOM atom);
    UINT GetName(ATOM atom, LPSTR buffer, int size) const;

    // String atoms live now.
    std::size_t Count() const { return m_atoms.Size(); }
    // The reference count of a string atom; 0 when it is not live.
    std::uint32_t References(ATOM atom) const;
    bool CheckInvariants() const;

private:
    struct Entry {
        std::string name;
        std::uint32_t references = 0;
    };

    base::HandleTable<Entry> m_atoms;
    std::map<std::string, ATOM> m_byUpperName;
};

}  // namespace platform::kernel
