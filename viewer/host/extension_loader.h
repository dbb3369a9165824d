// extension_loader.h: bringing an extension library into a viewer instance, as the viewer does:
// the module is found by name among KERNEL's loaded modules; its start-up routine runs once per
// process (the first instance that loads it), then its message handler is asked which messages
// it wants and, when it asks for them, gets DW_INIT with the instance handle; when the instance
// has ended (its main window destroyed) it gets DW_TERM.
// The start-up routine is the module's export "LibMain" (instance, data segment, heap size,
// command line) -> nonzero when the library is ready; the handler is its export "LDLLHANDLER".
// Elsewhere: the message numbers (platform/api/viewer_api.h); who calls this (viewer_instance).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "platform/api/viewer_api.h"
#include "platform/api/win_types.h"

namespace viewer {

constexpr const char* EXTENSION_STARTUP_EXPORT = "LibMain";
constexpr const char* EXTENSION_HANDLER_EXPORT = "LDLLHANDLER";
// The local heap a library is started with, as a 16-bit library's definition file gives it.
constexpr WORD EXTENSION_HEAP_SIZE = 1024;

using LibMainProc = WORD (*)(HINSTANCE instance, WORD dataSegment, WORD heapSize, LPCSTR commandLine);

// One library as one instance holds it.
struct LoadedExtension {
    HMODULE module = 0;
    std::string name;                   // as the title named it
    LDLLHANDLERPROC handler = nullptr;  // nullptr: the library has no message handler
    LONG wants = 0;                     // its answer to DW_WHATMSG
    LONG initResult = 0;                // its answer to DW_INIT (0 when not sent)
};

// The libraries whose start-up routine has run in this process, by module serial (so that a
// module unloaded and loaded again is started again).
class ExtensionStarts {
public:
    // Runs the start-up routine unless it already ran; false, with a message, when it fails.
    bool Start(HMODULE module, std::string& error);

private:
    std::set<std::uint32_t> m_started;
};

// Finds the library `name`, starts it if needed and sends the opening messages for the instance.
bool LoadExtension(ExtensionStarts& starts, std::string_view name, HINSTANCE viewerInstance, LoadedExtension& out,
                   std::string& error);
// The closing message, for an instance whose main window is gone.
void TerminateExtension(const LoadedExtension& extension);

}  // namespace viewer
