// extension_loader.cpp: the start-up call and the DLL messages.
#include "viewer/host/extension_loader.h"

#include "platform/api/kernel_modules.h"
#include "platform/kernel/kernel_state.h"
#include "platform/kernel/module_table.h"

namespace viewer {

bool ExtensionStarts::Start(HMODULE module, std::string& error) {
    const platform::kernel::Module* record = platform::kernel::Kernel().Modules().Find(module);
    if (record == nullptr) {
        error = "unknown module";
        return false;
    }
    if (m_started.count(record->serial) != 0) return true;
    auto start = reinterpret_cast<LibMainProc>(GetProcAddress(module, EXTENSION_STARTUP_EXPORT));
    // A library without a start-up routine needs none, as a library without LibEntry code.
    if (start != nullptr) {
        // A library's instance handle is its data segment on this platform, as in Windows.
        if (start(module, module, EXTENSION_HEAP_SIZE, "") == 0) {
            error = record->name + ": its start-up routine failed";
            return false;
        }
    }
    m_started.insert(record->serial);
    return true;
}

bool LoadExtension(ExtensionStarts& starts, std::string_view name, HINSTANCE viewerInstance, LoadedExtension& out,
                   std::string& error) {
    std::string text(name);
    HMODULE module = GetModuleHandle(text.c_str());
    if (module == 0) {
        error = "no library " + text + " is loaded";
        return false;
    }
    if (!starts.Start(module, error)) return false;
    LoadedExtension extension;
    extension.module = module;
    extension.name = text;
    extension.handler = reinterpret_cast<LDLLHANDLERPROC>(GetProcAddress(module, EXTENSION_HANDLER_EXPORT));
    if (extension.handler != nullptr) {
        extension.wants = extension.handler(DW_WHATMSG, 0, 0);
        if ((extension.wants & DC_INITTERM) != 0) extension.initResult = extension.handler(DW_INIT, viewerInstance, 0);
    }
    out = std::move(extension);
    return true;
}

void TerminateExtension(const LoadedExtension& extension) {
    if (extension.handler != nullptr && (extension.wants & DC_INITTERM) != 0) extension.handler(DW_TERM, 0, 0);
}

}  // namespace viewer
