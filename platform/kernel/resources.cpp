// resources.cpp: resource handles, loaded copies, and the flat resource calls (FindResource,
// LoadResource, LockResource, UnlockResource, FreeResource, SizeofResource, LoadString).
// A found handle names one entry of one module; a loaded handle owns a copy of that entry's
// bytes, so nothing a caller writes reaches the module or another module's user.
#include "platform/kernel/resources.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/api/kernel_resources.h"
#include "platform/base/bounded_copy.h"
#include "platform/base/byte_cursor.h"
#include "platform/base/handle_ranges.h"
#include "platform/base/upper_case.h"
#include "platform/core/system.h"
#include "platform/kernel/kernel_state.h"
#include "platform/kernel/module_table.h"
#include "platform/kernel/string_table_format.h"

namespace platform::kernel {

namespace {

// Longer names than this are not ours; the limit keeps an unterminated one from being read on.
constexpr std::size_t MAX_KEY_LENGTH = 255;

bool Matches(WORD number, const std::string& text, const ResourceKey& key) {
    return key.isNumber ? (text.empty() && number == key.number) : text == key.text;
}

}  // namespace

struct ResourceTable::Object {
    enum class Kind { Found, Loaded };
    Kind kind = Kind::Found;
    HMODULE module = 0;
    std::size_t index = 0;  // the module's entry
    // Loaded copies only:
    HRSRC source = 0;
    std::vector<BYTE> copy;
    unsigned loads = 0;
    unsigned locks = 0;
};

bool ReadResourceKey(LPCSTR given, ResourceKey& out) {
    out = ResourceKey{};
    if (IS_INTRESOURCE(given)) {
        out.isNumber = true;
        out.number = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(given));
        return out.number != 0;
    }
    std::size_t length = base::BoundedLength(given, MAX_KEY_LENGTH + 1);
    if (length == 0 || length > MAX_KEY_LENGTH) return false;
    std::string_view text(given, length);
    if (text[0] == '#' && text.size() > 1 && text.size() <= 6 &&
        std::all_of(text.begin() + 1, text.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
        unsigned value = 0;
        for (char ch : text.substr(1)) value = value * 10 + static_cast<unsigned>(ch - '0');
        if (value > 0xFFFF) return false;
        out.isNumber = true;
        out.number = static_cast<WORD>(value);
        return out.number != 0;
    }
    out.text = base::ToUpperAnsi(text);
    return true;
}

std::string DescribeResourceKey(const ResourceKey& key) {
    return key.isNumber ? "#" + std::to_string(key.number) : key.text;
}

const ModuleResource* FindModuleResource(const Module& module, const ResourceKey& name,
                                         const ResourceKey& type, std::size_t* index) {
    for (std::size_t i = 0; i < module.resources.size(); ++i) {
        const ModuleResource& entry = module.resources[i];
        if (Matches(entry.typeNumber, entry.typeName, type) && Matches(entry.nameNumber, entry.nameText, name)) {
            if (index != nullptr) *index = i;
            return &entry;
        }
    }
    return nullptr;
}

bool FindResourceBytes(HINSTANCE module, LPCSTR name, LPCSTR type, ResourceBytes& out) {
    out = ResourceBytes{};
    const Module* record = Kernel().Modules().Find(module);
    ResourceKey nameKey;
    ResourceKey typeKey;
    if (record == nullptr || !ReadResourceKey(name, nameKey) || !ReadResourceKey(type, typeKey)) return false;
    const ModuleResource* entry = FindModuleResource(*record, nameKey, typeKey);
    if (entry == nullptr) return false;
    out.bytes = entry->bytes;
    out.size = entry->size;
    return true;
}

ResourceTable::ResourceTable(const ModuleTable& modules)
    : m_modules(modules),
      m_objects(base::RESOURCE_HANDLES.first, base::RESOURCE_HANDLES.last, base::RESOURCE_HANDLES.step) {}

ResourceTable::~ResourceTable() = default;

HRSRC ResourceTable::HandleFor(HMODULE module, std::size_t index) {
    auto key = std::make_pair(module, index);
    if (auto it = m_foundHandles.find(key); it != m_foundHandles.end()) return it->second;
    auto object = std::make_unique<Object>();
    object->module = module;
    object->index = index;
    HRSRC handle = m_objects.Add(std::move(object));
    if (handle != 0) m_foundHandles.emplace(key, handle);
    return handle;
}

const ModuleResource* ResourceTable::Found(HMODULE module, HRSRC resource) const {
    const Object* object = m_objects.Find(resource);
    if (object == nullptr || object->kind != Object::Kind::Found || object->module != module) return nullptr;
    const Module* record = m_modules.Find(module);
    if (record == nullptr || object->index >= record->resources.size()) return nullptr;
    return &record->resources[object->index];
}

HGLOBAL ResourceTable::Load(HMODULE module, HRSRC resource) {
    const ModuleResource* entry = Found(module, resource);
    if (entry == nullptr) return 0;
    if (auto it = m_loadedHandles.find(resource); it != m_loadedHandles.end()) {
        ++m_objects.Find(it->second)->loads;
        return it->second;
    }
    auto object = std::make_unique<Object>();
    object->kind = Object::Kind::Loaded;
    object->module = module;
    object->index = m_objects.Find(resource)->index;
    object->source = resource;
    // An empty resource still locks to a real address, since a null pointer means failure.
    object->copy.assign(entry->bytes, entry->bytes + entry->size);
    if (object->copy.empty()) object->copy.push_back(0);
    object->loads = 1;
    HGLOBAL handle = m_objects.Add(std::move(object));
    if (handle != 0) m_loadedHandles.emplace(resource, handle);
    return handle;
}

bool ResourceTable::IsLoaded(HGLOBAL loaded) const {
    const Object* object = m_objects.Find(loaded);
    return object != nullptr && object->kind == Object::Kind::Loaded;
}

void* ResourceTable::Lock(HGLOBAL loaded) {
    Object* object = m_objects.Find(loaded);
    if (object == nullptr || object->kind != Object::Kind::Loaded) return nullptr;
    ++object->locks;
    return object->copy.data();
}

BOOL ResourceTable::Unlock(HGLOBAL loaded) {
    Object* object = m_objects.Find(loaded);
    if (object == nullptr || object->kind != Object::Kind::Loaded || object->locks == 0) return FALSE;
    --object->locks;
    return object->locks > 0 ? TRUE : FALSE;
}

bool ResourceTable::Free(HGLOBAL loaded) {
    Object* object = m_objects.Find(loaded);
    if (object == nullptr || object->kind != Object::Kind::Loaded) return false;
    if (--object->loads == 0) {
        m_loadedHandles.erase(object->source);
        m_objects.Remove(loaded);
    }
    return true;
}

void ResourceTable::DropModule(HMODULE module) {
    std::vector<std::uint16_t> handles;
    m_objects.ForEach([&](std::uint16_t handle, const Object& object) {
        if (object.module == module) handles.push_back(handle);
    });
    for (std::uint16_t handle : handles) {
        std::unique_ptr<Object> object = m_objects.Remove(handle);
        if (object->kind == Object::Kind::Found) {
            m_foundHandles.erase({module, object->index});
        } else {
            m_loadedHandles.erase(object->source);
        }
    }
}

}  // namespace platform::kernel

// ---- Flat API -------------------------------------------------------------------------------

using platform::Sys;
using platform::kernel::Kernel;

namespace {

std::string HandleText(unsigned handle) { return std::to_string(handle); }


}  // namespace

HRSRC FindResource(HINSTANCE module, LPCSTR name, LPCSTR type) {
    const platform::kernel::Module* record = Kernel().Modules().Find(module);
    if (record == nullptr) {
        Sys().Log().Error("FindResource: unknown module " + HandleText(module));
        return 0;
    }
    platform::kernel::ResourceKey nameKey;
    platform::kernel::ResourceKey typeKey;
    if (!platform::kernel::ReadResourceKey(name, nameKey) || !platform::kernel::ReadResourceKey(type, typeKey)) {
        Sys().Log().Error("FindResource: no usable resource name or type given");
        return 0;
    }
    std::size_t index = 0;
    if (platform::kernel::FindModuleResource(*record, nameKey, typeKey, &index) == nullptr) {
        Sys().Log().Error("FindResource: " + record->name + " has no resource " +
                          platform::kernel::DescribeResourceKey(typeKey) + " " +
                          platform::kernel::DescribeResourceKey(nameKey));
        return 0;
    }
    HRSRC handle = Kernel().Resources().HandleFor(module, index);
    if (handle == 0) Sys().Log().Error("FindResource: no resource handle is free");
    return handle;
}

HGLOBAL LoadResource(HINSTANCE module, HRSRC resource) {
    HGLOBAL loaded = Kernel().Resources().Load(module, resource);
    if (loaded == 0) {
        Sys().Log().Error("LoadResource: resource " + HandleText(resource) + " is not one of module " +
                          HandleText(module) + ", or no handle is free");
    }
    return loaded;
}

void* LockResource(HGLOBAL loaded) {
    void* bytes = Kernel().Resources().Lock(loaded);
    if (bytes == nullptr) Sys().Log().Error("LockResource: unknown loaded resource " + HandleText(loaded));
    return bytes;
}

BOOL UnlockResource(HGLOBAL loaded) {
    if (!Kernel().Resources().IsLoaded(loaded)) {
        Sys().Log().Error("UnlockResource: unknown loaded resource " + HandleText(loaded));
        return FALSE;
    }
    return Kernel().Resources().Unlock(loaded);
}

BOOL FreeResource(HGLOBAL loaded) {
    if (!Kernel().Resources().Free(loaded)) {
        Sys().Log().Error("FreeResource: unknown loaded resource " + HandleText(loaded));
        return TRUE;
    }
    return FALSE;
}

DWORD SizeofResource(HINSTANCE module, HRSRC resource) {
    const platform::kernel::ModuleResource* entry = Kernel().Resources().Found(module, resource);
    if (entry == nullptr) {
        Sys().Log().Error("SizeofResource: resource " + HandleText(resource) + " is not one of module " +
                          HandleText(module));
        return 0;
    }
    return entry->size;
}

int LoadString(HINSTANCE module, UINT id, LPSTR buffer, int size) {
    // A buffer with no room would be written before its start or past its end; refuse it.
    if (buffer == nullptr || size <= 0) {
        Sys().Log().Error("LoadString: no buffer to copy string " + std::to_string(id) + " into");
        return 0;
    }
    buffer[0] = '\0';
    if (Kernel().Modules().Find(module) == nullptr) {
        Sys().Log().Error("LoadString: unknown module " + HandleText(module));
        return 0;
    }
    platform::kernel::ResourceBytes block;
    if (!platform::kernel::FindResourceBytes(module, MAKEINTRESOURCE(platform::kernel::StringBlockId(id)), RT_STRING,
                                             block)) {
        Sys().Log().Error("LoadString: no string " + std::to_string(id));
        return 0;
    }
    platform::base::ByteCursor cursor = platform::base::MakeCursor(block.bytes, block.size);
    for (unsigned i = 0; i < platform::kernel::StringBlockIndex(id); ++i) {
        platform::base::Skip(cursor, platform::base::TakeU8(cursor));
    }
    char text[platform::kernel::MAX_STRING_LENGTH];
    std::uint8_t length = platform::base::TakeU8(cursor);
    platform::base::TakeBytes(cursor, text, length);
    if (cursor.shortRead) {
        Sys().Log().Error("LoadString: the block of string " + std::to_string(id) + " is damaged");
        return 0;
    }
    if (length == 0) {
        Sys().Log().Error("LoadString: no string " + std::to_string(id));
        return 0;
    }
    std::size_t copied = std::min<std::size_t>(length, static_cast<std::size_t>(size) - 1);
    platform::base::CopyBounded(buffer, static_cast<std::size_t>(size), std::string_view(text, length));
    return static_cast<int>(copied);
}
