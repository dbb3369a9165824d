// resources.h: resource handles of one machine: found resources (HRSRC) and loaded copies.
// Owns: a handle per found resource (one per module entry, made on first find and kept while the
// module is loaded) and per loaded copy (with load and lock counts), both from RESOURCE_HANDLES.
// Invariants: a module's bytes are never written (callers get copies); a loaded copy lives from
// its first load until its last free or its module's unloading, whichever comes first.
// Elsewhere: the modules (module_table.h), the flat calls (platform/api/kernel_resources.h).
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/api/win_types.h"
#include "platform/base/handle_table.h"

namespace platform::kernel {

class ModuleTable;
struct Module;
struct ModuleResource;

// A resource name or type as a caller gives it: MAKEINTRESOURCE(n) or "#n" is a number,
// anything else a text (kept in upper case, since names match without regard to case).
struct ResourceKey {
    bool isNumber = false;
    WORD number = 0;
    std::string text;
};

// False for a null pointer or MAKEINTRESOURCE(0), which name nothing.
[[nodiscard]] bool ReadResourceKey(LPCSTR given, ResourceKey& out);
// "#5" or "DATA", for messages.
std::string DescribeResourceKey(const ResourceKey& key);

// The entry of the module matching name and type, or nullptr; index receives its position.
const ModuleResource* FindModuleResource(const Module& module, const ResourceKey& name,
                                         const ResourceKey& type, std::size_t* index = nullptr);

struct ResourceBytes {
    const BYTE* bytes = nullptr;
    DWORD size = 0;
};

// For the platform's own readers (dialog templates, cursors, strings): the module's bytes,
// read-only, with no handle and nothing to free. False, quietly, when the module or the resource
// is unknown: the caller says what it was looking for.
[[nodiscard]] bool FindResourceBytes(HINSTANCE module, LPCSTR name, LPCSTR type, ResourceBytes& out);

class ResourceTable {
public:
    explicit ResourceTable(const ModuleTable& modules);
    ~ResourceTable();
    ResourceTable(const ResourceTable&) = delete;
    ResourceTable& operator=(const ResourceTable&) = delete;

    // The handle of entry index of the module, made on first use; 0 when no handle is free.
    HRSRC HandleFor(HMODULE module, std::size_t index);
    // The module entry behind a found handle of that module; nullptr when they do not match.
    const ModuleResource* Found(HMODULE module, HRSRC resource) const;

    HGLOBAL Load(HMODULE module, HRSRC resource);
    bool IsLoaded(HGLOBAL loaded) const;
    void* Lock(HGLOBAL loaded);
    BOOL Unlock(HGLOBAL loaded);
    bool Free(HGLOBAL loaded);

    // Forgets every handle of the module, which is being unloaded.
    void DropModule(HMODULE module);

private:
    struct Object;

    const ModuleTable& m_modules;
    base::HandleTable<Object> m_objects;
    std::map<std::pair<HMODULE, std::size_t>, HRSRC> m_foundHandles;
    std::map<HRSRC, HGLOBAL> m_loadedHandles;
};

}  // namespace platform::kernel
