// builtin_extensions.cpp: the program's table of linked-in libraries.
#include "viewer/host/builtin_extensions.h"

#include <cassert>
#include <vector>

#include "platform/base/upper_case.h"
#include "viewer/title/title.h"

namespace viewer {

namespace {

std::vector<BuiltinExtension>& Table() {
    static std::vector<BuiltinExtension> table;
    return table;
}

// A title may name the library by its file, as it would on disk: "KORIVAN.DLL" is "KORIVAN".
std::string_view WithoutDllExtension(std::string_view name) {
    constexpr std::string_view extension = ".DLL";
    if (name.size() > extension.size() && SameName(name.substr(name.size() - extension.size()), extension))
        name.remove_suffix(extension.size());
    return name;
}

}  // namespace

void RegisterBuiltinExtension(const BuiltinExtension& extension) {
    assert(extension.image.name != nullptr && "a built-in library needs its module name");
    for (BuiltinExtension& entry : Table()) {
        if (platform::base::EqualsIgnoringAnsiCase(entry.image.name, extension.image.name)) {
            entry = extension;
            return;
        }
    }
    Table().push_back(extension);
}

const BuiltinExtension* FindBuiltinExtension(std::string_view name) {
    std::string_view wanted = WithoutDllExtension(name);
    for (const BuiltinExtension& entry : Table()) {
        if (platform::base::EqualsIgnoringAnsiCase(entry.image.name, wanted)) return &entry;
    }
    return nullptr;
}

const char* DeclaredPrototype(std::string_view library, std::string_view routine) {
    const BuiltinExtension* extension = FindBuiltinExtension(library);
    if (extension == nullptr) return nullptr;
    for (std::size_t i = 0; i < extension->image.exportCount; ++i) {
        const platform::kernel::ExportEntry& entry = extension->image.exports[i];
        if (entry.name != nullptr && routine == entry.name) return entry.prototype;
    }
    return nullptr;
}

}  // namespace viewer
