// flags.h: the instance's named flags: on/off marks the title sets, tests and clears, kept as
// global atoms in the instance's 20-slot table for as long as the instance runs.
// Invariant: a flag is set exactly when its atom is in flagAtoms; every slot holds one reference
// on its atom, so saving a flag twice takes two slots and needs two deletes.
// The system's atom table decides which names are one flag (it ignores case). An atom another
// program added does not make a flag set: only the table counts.
#pragma once

#include "korivan/host/library_state.h"
#include "platform/api/win_types.h"

// Sets the flag and then runs the macro (null or empty: none) in the instance's Viewer. A full
// table sets nothing and runs nothing. Answers 0.
WORD KRVSAVEFLAGWITHCMD(DWORD window, LPCSTR name, LPCSTR macro);
WORD SFWC(DWORD window, LPCSTR name, LPCSTR macro);
// Empties the first slot holding the flag's atom, giving back its reference. Answers 0.
WORD KRVDELETEFLAG(DWORD window, LPCSTR name);
WORD DF(DWORD window, LPCSTR name);
// 1 when the flag is set, else 0.
WORD KRVISFLAG(DWORD window, LPCSTR name);
WORD IF(DWORD window, LPCSTR name);

// Deletes every flag atom of the instance and empties its table, as detach does.
void DeleteInstanceFlags(InstanceRecord& instance);
