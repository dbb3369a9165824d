// kernel_modules.h: finding loaded modules and their exported procedures, as KERNEL offers them.
// A module's handle is also its instance handle (a library has one instance). Module names are
// matched without regard to case; exported names exactly, as the API documents for them.
// Elsewhere: how a module gets loaded (platform/kernel/module_table.h), its resources
// (kernel_resources.h).
#pragma once

#include "platform/api/win_types.h"

// The module of that name ("KORIVAN", or a file name such as "korivan.dll"); 0 when none is loaded.
HMODULE GetModuleHandle(LPCSTR moduleName);

// The exported procedure of that name, or of that ordinal given as MAKEINTRESOURCE(n); nullptr
// when the module or the procedure is unknown.
FARPROC GetProcAddress(HINSTANCE module, LPCSTR procName);

// Segments never move on this platform, so there is nothing to unlock: the data segment (-1)
// answers 0, "unlocked"; any other segment is unknown and answers 1, "still locked".
BOOL UnlockSegment(UINT segment);
