// kernel_atoms.h: KERNEL's global atom calls.
// String atoms are 0xC000..0xFFFF, compared without regard to case, counted per add; integer
// atoms ("#123" or MAKEINTATOM(123)) are 0x0001..0xBFFF and have no count.
// Elsewhere: the table and its rules (platform/kernel/atom_table.h).
#pragma once

#include <cstdint>

#include "platform/api/win_types.h"

constexpr ATOM MAXINTATOM = 0xC000;

// An integer atom given where a name is expected, as the 16-bit API encodes it.
inline LPCSTR MAKEINTATOM(WORD atom) { return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(atom)); }

// The atom of the name, adding it or taking one more reference; 0 when refused.
ATOM GlobalAddAtom(LPCSTR name);
// The atom of the name without changing its count; 0 when there is none.
ATOM GlobalFindAtom(LPCSTR name);
// Gives back one reference, removing the name at zero. 0 on success, the atom when unknown.
ATOM GlobalDeleteAtom(ATOM atom);
// Copies the atom's name (at most size - 1 characters); answers the count copied, 0 when unknown.
UINT GlobalGetAtomName(ATOM atom, LPSTR buffer, int size);
