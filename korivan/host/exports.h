// exports.h: the library's export table in one place: every operation a title's macros call
// (its long name, its alias, the prototype a title registers it with, and a line on what it does
// for the people who write titles), the exported window, dialog, timer and enumeration
// procedures, and the module image that carries them with the library's resources under the
// name "KORIVAN".
// A viewer registers the image as a built-in library (with LibraryStart as its start-up routine);
// a title then makes each routine callable: RegisterRoutine("KORIVAN", "CP", "u=Uuiiu").
#pragma once

#include <cstddef>

#include "platform/api/win_types.h"
#include "platform/kernel/module_image.h"

namespace korivan {

struct LibraryRoutine {
    const char* name;       // the long name ("KRVCREATEPANEL")
    const char* alias;      // the short alias for macros ("CP")
    const char* prototype;  // as RegisterRoutine takes it ("u=Uuiiu")
    FARPROC proc;
    FARPROC aliasProc;
    const char* summary;    // what it does, in one line ("creates panel N ... over the window")
    // The alias's own prototype where it groups the same words otherwise (SV takes x and y as one
    // 32-bit value); nullptr: the long name's.
    const char* aliasPrototype = nullptr;

    const char* AliasPrototype() const { return aliasPrototype != nullptr ? aliasPrototype : prototype; }
};

// The routines titles call, in the order the library documents them.
const LibraryRoutine* LibraryRoutines(std::size_t& count);
// The module image: every routine under both names, the exported procedures, the resources.
platform::kernel::ModuleImage LibraryModuleImage();

}  // namespace korivan
