// flags.cpp: setting, testing and deleting flags in the instance's atom table.
#include "korivan/sound/flags.h"

#include "korivan/host/calling_window.h"
#include "korivan/host/viewer_link.h"
#include "platform/api/kernel_atoms.h"

namespace {

bool IsEmpty(LPCSTR text) { return text == nullptr || text[0] == '\0'; }

// The attached instance of the context window, or nullptr.
InstanceRecord* ServedInstance(DWORD window) {
    return AttachedInstance(WindowInstance(static_cast<HWND>(LOWORD(window))));
}

// The first slot holding the atom (0 finds the first free slot), or nullptr.
ATOM* SlotHolding(InstanceRecord& instance, ATOM atom) {
    for (ATOM& slot : instance.flagAtoms) {
        if (slot == atom) return &slot;
    }
    return nullptr;
}

}  // namespace

WORD KRVSAVEFLAGWITHCMD(DWORD window, LPCSTR name, LPCSTR macro) {
    CallingWindow(window, "KRVSAVEFLAGWITHCMD");
    if (IsEmpty(name)) return 0;
    InstanceRecord* instance = ServedInstance(window);
    if (instance == nullptr) return 0;
    ATOM* freeSlot = SlotHolding(*instance, 0);
    // A full table sets nothing: the atom is not even added, so no reference is left behind
    // that nothing would ever give back.
    if (freeSlot == nullptr) return 0;
    ATOM atom = GlobalAddAtom(name);
    if (atom == 0) return 0;
    *freeSlot = atom;
    if (!IsEmpty(macro)) RunViewerMacro(instance->viewerInstance, macro);
    return 0;
}

WORD SFWC(DWORD window, LPCSTR name, LPCSTR macro) { return KRVSAVEFLAGWITHCMD(window, name, macro); }

WORD KRVDELETEFLAG(DWORD window, LPCSTR name) {
    CallingWindow(window, "KRVDELETEFLAG");
    if (IsEmpty(name)) return 0;
    InstanceRecord* instance = ServedInstance(window);
    if (instance == nullptr) return 0;
    ATOM atom = GlobalFindAtom(name);
    if (atom == 0) return 0;
    if (ATOM* slot = SlotHolding(*instance, atom); slot != nullptr) {
        GlobalDeleteAtom(atom);
        *slot = 0;
    }
    return 0;
}

WORD DF(DWORD window, LPCSTR name) { return KRVDELETEFLAG(window, name); }

WORD KRVISFLAG(DWORD window, LPCSTR name) {
    CallingWindow(window, "KRVISFLAG");
    if (IsEmpty(name)) return 0;
    InstanceRecord* instance = ServedInstance(window);
    if (instance == nullptr) return 0;
    ATOM atom = GlobalFindAtom(name);
    return atom != 0 && SlotHolding(*instance, atom) != nullptr ? 1 : 0;
}

WORD IF(DWORD window, LPCSTR name) { return KRVISFLAG(window, name); }

void DeleteInstanceFlags(InstanceRecord& instance) {
    for (ATOM& atom : instance.flagAtoms) {
        if (atom != 0) GlobalDeleteAtom(atom);
        atom = 0;
    }
}
