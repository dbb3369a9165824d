// module_table.h: the loaded modules of one machine: their names, exports and resource entries.
// Owns: a module record per handle (MODULE_HANDLES), copied from the image it was loaded from.
// Invariants: module names are unique without regard to case (loading a name again counts a use
// of the loaded module); a module's serial is never reused within a boot, so a cache keyed by it
// cannot mistake a reloaded module for its predecessor.
// Elsewhere: the image records (module_image.h), resource handles (resources.h), the flat calls
// (platform/api/kernel_modules.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/win_types.h"
#include "platform/base/handle_table.h"
#include "platform/kernel/module_image.h"

namespace platform::kernel {

// One resource of a loaded module, its names copied out of the image (upper case); the bytes
// stay the image's.
struct ModuleResource {
    WORD typeNumber = 0;
    std::string typeName;  // empty: typeNumber names the type
    WORD nameNumber = 0;
    std::string nameText;  // empty: nameNumber names the resource
    const BYTE* bytes = nullptr;
    DWORD size = 0;
};

struct ModuleExport {
    std::string name;  // empty: reachable by ordinal only
    WORD ordinal = 0;
    FARPROC proc = nullptr;
};

struct Module {
    std::string name;
    std::uint32_t serial = 0;
    unsigned usage = 0;  // loads not yet freed
    std::vector<ModuleExport> exports;
    std::vector<ModuleResource> resources;
};

class ModuleTable {
public:
    ModuleTable();
    ModuleTable(const ModuleTable&) = delete;
    ModuleTable& operator=(const ModuleTable&) = delete;

    // The new module's handle, or the loaded one of that name with one more use; 0 when the image
    // is malformed or no handle is free (both logged).
    HMODULE Load(const ModuleImage& image);
    enum class Release { Unknown, StillUsed, Gone };
    // Drops one use; the record goes with the last.
    Release Drop(HMODULE module);
    const Module* Find(HMODULE module) const;
    // By module name, or by a file name whose base name (without folders and extension) is it.
    HMODULE FindByName(std::string_view name) const;

private:
    base::HandleTable<Module> m_modules;
    std::uint32_t m_nextSerial = 1;
};

// What a loader calls: the module (and instance) handle, 0 when refused.
HINSTANCE LoadModuleImage(const ModuleImage& image);
// Drops one load; with the last, the module, its resource handles and loaded copies are gone.
// False for an unknown handle.
bool FreeModuleImage(HINSTANCE module);

}  // namespace platform::kernel
