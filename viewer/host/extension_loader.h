// extension_loader.h: bringing an extension library into a viewer instance, as the viewer does.
// The process side (ExtensionLibraries): a library is found by module name, already loaded or
// else in the program's table of built-in extensions (builtin_extensions.h), loaded into KERNEL's
// module table and started once per process (its start-up routine, the first time any instance
// names it). The instance side: the library's export "LDLLHANDLER" is asked which messages it
// wants (DW_WHATMSG) and, when it asks for them, gets DW_INIT with the instance handle in
// lParam1's low word; once the instance's main window has been destroyed it gets DW_TERM, again
// with the instance handle. When the process ends (the host goes), each library it loaded gets
// its exit procedure "WEP" (WEP_FREE_DLL) and is freed.
// Elsewhere: the message numbers (platform/api/viewer_api.h); who calls this (viewer_instance).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/viewer_api.h"
#include "platform/api/win_types.h"

namespace viewer {

constexpr const char* EXTENSION_HANDLER_EXPORT = "LDLLHANDLER";
constexpr const char* EXTENSION_EXIT_EXPORT = "WEP";
// WEP's argument when the library is freed rather than Windows ending.
constexpr INT WEP_FREE_DLL = 0;
// The local heap a library is started with, as a 16-bit library's definition file gives it.
constexpr WORD EXTENSION_HEAP_SIZE = 1024;

using WepProc = INT (*)(INT exitType);

// The libraries of the viewer's process.
class ExtensionLibraries {
public:
    ExtensionLibraries() = default;
    // Sends WEP to and frees every library this process loaded (when a machine still runs).
    ~ExtensionLibraries();
    ExtensionLibraries(const ExtensionLibraries&) = delete;
    ExtensionLibraries& operator=(const ExtensionLibraries&) = delete;

    // The module of the library `name`, loaded and started if it was not yet; 0, with a message,
    // when the program has no such library or its start-up routine fails.
    HMODULE Acquire(std::string_view name, std::string& error);

private:
    struct Loaded {
        HMODULE module;
        std::uint32_t serial;
    };

    std::vector<Loaded> m_loaded;        // loaded by this process from the built-in table
    std::set<std::uint32_t> m_started;   // by module serial: a module loaded again starts again
};

// One library as one instance holds it.
struct LoadedExtension {
    HMODULE module = 0;
    std::string name;                   // as the title named it
    LDLLHANDLERPROC handler = nullptr;  // nullptr: the library has no message handler
    LONG wants = 0;                     // its answer to DW_WHATMSG
    LONG initResult = 0;                // its answer to DW_INIT (0 when not sent)
};

// The opening messages for an instance: DW_WHATMSG, then DW_INIT when the library wants it.
void OpenExtension(LoadedExtension& extension, HINSTANCE viewerInstance);
// The closing message, for an instance whose main window is gone.
void TerminateExtension(const LoadedExtension& extension, HINSTANCE viewerInstance);

}  // namespace viewer
