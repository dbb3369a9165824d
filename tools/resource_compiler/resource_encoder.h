// resource_encoder.h: turns a parsed script into the bytes of each resource, in the layouts the
// platform reads: dialog templates (platform/kernel/dialog_template_format.h), string blocks
// (string_table_format.h), cursor directories and images (platform/user/cursor_format.h),
// RCDATA words and files taken whole.
// Invariants: the output depends only on the script and the files it names, in script order
// (string blocks last, by block id), so two runs give the same bytes.
// Elsewhere: the grammar (script_parser.h), the generated source (source_writer.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/resource_compiler/diagnostic.h"
#include "tools/resource_compiler/script_model.h"

namespace rc {

struct CompiledResource {
    ResourceName type;
    ResourceName name;
    std::vector<std::uint8_t> bytes;
    std::string what;  // for the generated source's comments: "DIALOG 1007"
};

struct CompiledScript {
    std::vector<CompiledResource> resources;
    std::vector<std::filesystem::path> inputs;  // the files the script named, as read
};

// Files named in the script are found relative to the first folder of `searchFolders` that holds
// them: the script's own folder first, then the folders given with --include (files the build
// generates, such as the library's pictures, live in the build tree, not beside the script).
[[nodiscard]] std::optional<Diagnostic> EncodeScript(const Script& script,
                                                     const std::vector<std::filesystem::path>& searchFolders,
                                                     CompiledScript& out);

}  // namespace rc
