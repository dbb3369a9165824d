// module_image.h: what a loader hands the platform to make a module: its name, its exported
// procedures and its compiled resources (korivan-rc generates the resource table of a script).
// Invariants: every record here is constant-initialisable, so generated tables need no start-up
// code; the platform copies names and entries at load and keeps pointers only to resource bytes,
// which must stay valid while the module is loaded (generated tables are static data).
// Elsewhere: loading and lookup (module_table.h), resource calls (resources.h).
#pragma once

#include <cstddef>

#include "platform/api/win_types.h"

namespace platform::kernel {

// The numbers of the predefined resource types, as the 16-bit API numbers them; the RT_ names of
// kernel_resources.h and the resource compiler both take them from here.
constexpr WORD RESOURCE_TYPE_CURSOR = 1;
constexpr WORD RESOURCE_TYPE_BITMAP = 2;
constexpr WORD RESOURCE_TYPE_ICON = 3;
constexpr WORD RESOURCE_TYPE_MENU = 4;
constexpr WORD RESOURCE_TYPE_DIALOG = 5;
constexpr WORD RESOURCE_TYPE_STRING = 6;
constexpr WORD RESOURCE_TYPE_FONTDIR = 7;
constexpr WORD RESOURCE_TYPE_FONT = 8;
constexpr WORD RESOURCE_TYPE_ACCELERATOR = 9;
constexpr WORD RESOURCE_TYPE_RCDATA = 10;
constexpr WORD RESOURCE_TYPE_GROUP_CURSOR = 12;
constexpr WORD RESOURCE_TYPE_GROUP_ICON = 14;

// A resource type or name: a number (name == nullptr) or a text, matched without regard to case.
struct ResourceId {
    WORD number;
    const char* name;
};

struct ResourceEntry {
    ResourceId type;
    ResourceId name;
    const BYTE* bytes;  // nullptr only when size is 0
    DWORD size;
};

// A generated resource table, as korivan_add_resources names it.
struct ResourceSet {
    const ResourceEntry* entries;
    std::size_t count;
};

// An exported procedure: found by GetProcAddress under its name (exact case, as the 16-bit API
// documents) or, when ordinal is not 0, by MAKEINTRESOURCE(ordinal). A routine made for a viewer's
// macros also says how it must be called, in the viewer's notation ("u=US"), so that a loader can
// refuse a registration that would call it otherwise; nullptr for any other procedure.
struct ExportEntry {
    const char* name;
    FARPROC proc;
    WORD ordinal = 0;
    const char* prototype = nullptr;
};

struct ModuleImage {
    const char* name;  // the module name GetModuleHandle finds ("KORIVAN"), without regard to case
    const ExportEntry* exports;
    std::size_t exportCount;
    const ResourceEntry* resources;
    std::size_t resourceCount;
};

// Any procedure as GetProcAddress answers it; the caller converts it back to its own type.
template <typename R, typename... A>
FARPROC AsFarProc(R (*proc)(A...)) {
    return reinterpret_cast<FARPROC>(proc);
}

}  // namespace platform::kernel
