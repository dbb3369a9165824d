// flags.cpp: releasing the instance's flags.
#include "korivan/sound/flags.h"

#include "platform/api/kernel_atoms.h"

void DeleteInstanceFlags(InstanceRecord& instance) {
    for (ATOM& atom : instance.flagAtoms) {
        if (atom != 0) GlobalDeleteAtom(atom);
        atom = 0;
    }
}
