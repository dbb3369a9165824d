// extension_loader.cpp: finding, loading and starting libraries, and the DLL messages.
#include "viewer/host/extension_loader.h"

#include "platform/api/kernel_modules.h"
#include "platform/core/system.h"
#include "platform/kernel/kernel_state.h"
#include "platform/kernel/module_table.h"
#include "viewer/host/builtin_extensions.h"

namespace viewer {

namespace {

// An optional export: asked for only when the module lists it, so that a library without one is
// not reported as a failed lookup.
FARPROC OptionalExport(HMODULE module, const char* name) {
    const platform::kernel::Module* record = platform::kernel::Kernel().Modules().Find(module);
    if (record == nullptr) return nullptr;
    for (const platform::kernel::ModuleExport& entry : record->exports) {
        if (entry.name == name) return entry.proc;
    }
    return nullptr;
}

}  // namespace

ExtensionLibraries::~ExtensionLibraries() {
    if (!platform::IsBooted()) return;
    for (const Loaded& library : m_loaded) {
        const platform::kernel::Module* record = platform::kernel::Kernel().Modules().Find(library.module);
        if (record == nullptr || record->serial != library.serial) continue;
        auto wep = reinterpret_cast<WepProc>(OptionalExport(library.module, EXTENSION_EXIT_EXPORT));
        if (wep != nullptr) wep(WEP_FREE_DLL);
        platform::kernel::FreeModuleImage(library.module);
    }
}

HMODULE ExtensionLibraries::Acquire(std::string_view name, std::string& error) {
    std::string text(name);
    const BuiltinExtension* builtin = FindBuiltinExtension(name);
    HMODULE module = platform::kernel::Kernel().Modules().FindByName(name);
    if (module == 0) {
        if (builtin == nullptr) {
            error = "no library " + text + " is part of this program";
            return 0;
        }
        module = platform::kernel::LoadModuleImage(builtin->image);
        if (module == 0) {
            error = "the library " + text + " cannot be loaded";
            return 0;
        }
        m_loaded.push_back(Loaded{module, platform::kernel::Kernel().Modules().Find(module)->serial});
    }
    std::uint32_t serial = platform::kernel::Kernel().Modules().Find(module)->serial;
    if (m_started.count(serial) != 0) return module;
    // Marked first: a start-up routine that reaches back into the viewer must not start it twice.
    m_started.insert(serial);
    if (builtin == nullptr || builtin->startup == nullptr ||
        builtin->startup(module, module, EXTENSION_HEAP_SIZE, "") != 0)
        return module;
    // As a DLL whose initialisation fails, the library is not kept: a later use tries afresh.
    error = text + ": its start-up routine failed";
    m_started.erase(serial);
    if (!m_loaded.empty() && m_loaded.back().module == module) {
        m_loaded.pop_back();
        platform::kernel::FreeModuleImage(module);
    }
    return 0;
}

void OpenExtension(LoadedExtension& extension, HINSTANCE viewerInstance) {
    extension.handler = reinterpret_cast<LDLLHANDLERPROC>(OptionalExport(extension.module, EXTENSION_HANDLER_EXPORT));
    if (extension.handler == nullptr) return;
    extension.wants = extension.handler(DW_WHATMSG, 0, 0);
    if ((extension.wants & DC_INITTERM) != 0) extension.initResult = extension.handler(DW_INIT, viewerInstance, 0);
}

void TerminateExtension(const LoadedExtension& extension, HINSTANCE viewerInstance) {
    if (extension.handler != nullptr && (extension.wants & DC_INITTERM) != 0)
        extension.handler(DW_TERM, viewerInstance, 0);
}

}  // namespace viewer
