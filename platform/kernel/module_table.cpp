// module_table.cpp: loading module images, finding modules by name, and the flat module calls
// (GetModuleHandle, GetProcAddress, UnlockSegment).
// An image is checked whole before anything is recorded, so a malformed one leaves no trace.
#include "platform/kernel/module_table.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/api/kernel_modules.h"
#include "platform/base/bounded_copy.h"
#include "platform/base/handle_ranges.h"
#include "platform/base/upper_case.h"
#include "platform/core/system.h"
#include "platform/kernel/kernel_state.h"
#include "platform/kernel/resources.h"

namespace platform::kernel {

namespace {

// Module and resource names come from our own images, but a limit keeps a damaged or
// unterminated one from being read without end.
constexpr std::size_t MAX_NAME_LENGTH = 255;

// "C:\\WINDOWS\\KORIVAN.DLL" -> "KORIVAN".
std::string_view BaseName(std::string_view name) {
    std::size_t slash = name.find_last_of("\\/:");
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
    std::size_t dot = name.find_last_of('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    return name;
}

bool ReadImageName(const char* text, std::string& out) {
    if (text == nullptr) return false;
    std::size_t length = base::BoundedLength(text, MAX_NAME_LENGTH + 1);
    if (length == 0 || length > MAX_NAME_LENGTH) return false;
    out.assign(text, length);
    return true;
}

// A resource id of an image: a number other than 0, or a non-empty name.
bool ReadImageId(const ResourceId& id, WORD& number, std::string& name) {
    if (id.name == nullptr) {
        number = id.number;
        return number != 0;
    }
    if (!ReadImageName(id.name, name)) return false;
    name = base::ToUpperAnsi(name);
    return true;
}

// Checks the image and copies it into a record; the text says what is wrong when it is refused.
bool BuildModule(const ModuleImage& image, Module& module, std::string& problem) {
    if (!ReadImageName(image.name, module.name)) {
        problem = "the image has no usable module name";
        return false;
    }
    if ((image.exportCount > 0 && image.exports == nullptr) ||
        (image.resourceCount > 0 && image.resources == nullptr)) {
        problem = "the image counts entries it does not give";
        return false;
    }
    for (std::size_t i = 0; i < image.exportCount; ++i) {
        const ExportEntry& entry = image.exports[i];
        ModuleExport record;
        record.ordinal = entry.ordinal;
        record.proc = entry.proc;
        bool named = entry.name != nullptr && ReadImageName(entry.name, record.name);
        if (entry.proc == nullptr || (!named && entry.ordinal == 0)) {
            problem = "export " + std::to_string(i) + " has no procedure, name or ordinal";
            return false;
        }
        module.exports.push_back(std::move(record));
    }
    for (std::size_t i = 0; i < image.resourceCount; ++i) {
        const ResourceEntry& entry = image.resources[i];
        ModuleResource record;
        record.bytes = entry.bytes;
        record.size = entry.size;
        if (!ReadImageId(entry.type, record.typeNumber, record.typeName) ||
            !ReadImageId(entry.name, record.nameNumber, record.nameText) ||
            (entry.bytes == nullptr && entry.size != 0)) {
            problem = "resource " + std::to_string(i) + " has no type, no name or no bytes";
            return false;
        }
        module.resources.push_back(std::move(record));
    }
    return true;
}

}  // namespace

ModuleTable::ModuleTable()
    : m_modules(base::MODULE_HANDLES.first, base::MODULE_HANDLES.last, base::MODULE_HANDLES.step) {}

HMODULE ModuleTable::Load(const ModuleImage& image) {
    auto module = std::make_unique<Module>();
    std::string problem;
    if (!BuildModule(image, *module, problem)) {
        Sys().Log().Error("LoadModuleImage: " + problem);
        return 0;
    }
    if (HMODULE loaded = FindByName(module->name); loaded != 0) {
        ++m_modules.Find(loaded)->usage;
        return loaded;
    }
    module->serial = m_nextSerial++;
    module->usage = 1;
    std::string name = module->name;
    HMODULE handle = m_modules.Add(std::move(module));
    if (handle == 0) Sys().Log().Error("LoadModuleImage: no module handle is free for " + name);
    return handle;
}

ModuleTable::Release ModuleTable::Drop(HMODULE module) {
    Module* record = m_modules.Find(module);
    if (record == nullptr) return Release::Unknown;
    if (--record->usage > 0) return Release::StillUsed;
    m_modules.Remove(module);
    return Release::Gone;
}

const Module* ModuleTable::Find(HMODULE module) const { return m_modules.Find(module); }

HMODULE ModuleTable::FindByName(std::string_view name) const {
    std::string_view bare = BaseName(name);
    HMODULE found = 0;
    m_modules.ForEach([&](std::uint16_t handle, const Module& module) {
        if (found == 0 && (base::EqualsIgnoringAnsiCase(module.name, name) ||
                           base::EqualsIgnoringAnsiCase(module.name, bare))) {
            found = handle;
        }
    });
    return found;
}

HINSTANCE LoadModuleImage(const ModuleImage& image) { return Kernel().Modules().Load(image); }

bool FreeModuleImage(HINSTANCE module) {
    switch (Kernel().Modules().Drop(module)) {
        case ModuleTable::Release::Unknown:
            Sys().Log().Error("FreeModuleImage: unknown module " + std::to_string(module));
            return false;
        case ModuleTable::Release::StillUsed:
            return true;
        case ModuleTable::Release::Gone:
            Kernel().Resources().DropModule(module);
            return true;
    }
    return false;
}

}  // namespace platform::kernel

// ---- Flat API -------------------------------------------------------------------------------

using platform::Sys;
using platform::kernel::Kernel;

HMODULE GetModuleHandle(LPCSTR moduleName) {
    if (moduleName == nullptr || IS_INTRESOURCE(moduleName)) {
        Sys().Log().Error("GetModuleHandle: no module name given");
        return 0;
    }
    std::size_t length = platform::base::BoundedLength(moduleName, platform::kernel::MAX_NAME_LENGTH + 1);
    HMODULE module = Kernel().Modules().FindByName(std::string_view(moduleName, length));
    if (module == 0) Sys().Log().Error("GetModuleHandle: no module " + std::string(moduleName, length));
    return module;
}

FARPROC GetProcAddress(HINSTANCE module, LPCSTR procName) {
    const platform::kernel::Module* record = Kernel().Modules().Find(module);
    if (record == nullptr) {
        Sys().Log().Error("GetProcAddress: unknown module " + std::to_string(module));
        return nullptr;
    }
    if (procName == nullptr) {
        Sys().Log().Error("GetProcAddress: no procedure name given");
        return nullptr;
    }
    std::string wanted;
    if (IS_INTRESOURCE(procName)) {
        WORD ordinal = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(procName));
        for (const auto& entry : record->exports) {
            if (ordinal != 0 && entry.ordinal == ordinal) return entry.proc;
        }
        wanted = "@" + std::to_string(ordinal);
    } else {
        std::size_t length = platform::base::BoundedLength(procName, platform::kernel::MAX_NAME_LENGTH + 1);
        wanted.assign(procName, length);
        for (const auto& entry : record->exports) {
            if (!entry.name.empty() && entry.name == wanted) return entry.proc;
        }
    }
    Sys().Log().Error("GetProcAddress: " + record->name + " exports no " + wanted);
    return nullptr;
}

BOOL UnlockSegment(UINT segment) {
    if (segment == 0xFFFF) return 0;
    Sys().Log().Error("UnlockSegment: unknown segment " + std::to_string(segment));
    return 1;
}
