// builtin_extensions.h: the extension libraries linked into the program, which the viewer loads
// by module name when a title first names one (RegisterRoutine), as the viewer of the era loaded
// a DLL from disk. The program registers each before it starts a viewer (the player registers
// "KORIVAN"; a test may register a small library of its own). Nothing is ever loaded from a file.
// Invariants: names are unique without regard to case, by the code page's capitals as every
// module name (a later registration replaces the entry); images and their tables are static data,
// valid for the whole run.
// Elsewhere: loading, starting and the DLL messages (extension_loader.h).
#pragma once

#include <string_view>

#include "platform/api/win_types.h"
#include "platform/kernel/module_image.h"

namespace viewer {

// A library's start-up routine, run once when the library is loaded into the process, before any
// instance hears of it: (instance, data segment, heap size, command line) -> nonzero when the
// library is ready. A library's instance handle is also its data segment on this platform.
using LibMainProc = WORD (*)(HINSTANCE instance, WORD dataSegment, WORD heapSize, LPCSTR commandLine);

struct BuiltinExtension {
    platform::kernel::ModuleImage image;  // its name is the one titles use ("KORIVAN")
    LibMainProc startup = nullptr;         // nullptr: the library needs no start-up
};

void RegisterBuiltinExtension(const BuiltinExtension& extension);
// The entry for a module name ("KORIVAN") or its file name ("korivan.dll"), ignoring case;
// nullptr when the program has no such library.
const BuiltinExtension* FindBuiltinExtension(std::string_view name);
// How the library declares its routine `routine` (exact case, as GetProcAddress finds it) must be
// called ("u=US"); nullptr when the library is not built in or declares nothing for it.
const char* DeclaredPrototype(std::string_view library, std::string_view routine);

}  // namespace viewer
