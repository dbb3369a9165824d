// source_writer.h: the compiler's outputs as text: the C++ source that defines the resource table
// (a platform::kernel::ResourceSet under the symbol the build names, which may be qualified, as
// "korivan::resources::libraryResources") and the depfile that tells the build which files the
// script read.
// Invariants: the text depends only on the compiled resources, the script's file name and the
// symbol (no dates, no folders), so rebuilding gives the same source.
// Elsewhere: the bytes (resource_encoder.h).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/resource_compiler/resource_encoder.h"

namespace rc {

// A C++ name, or names joined by "::".
[[nodiscard]] bool IsValidSymbol(std::string_view symbol);

std::string WriteSource(const CompiledScript& compiled, std::string_view scriptName, std::string_view symbol);

// Make syntax: "target: script inputs...", with spaces and '$' escaped.
std::string WriteDepfile(const std::filesystem::path& target, const std::filesystem::path& script,
                         const std::vector<std::filesystem::path>& inputs);

}  // namespace rc
