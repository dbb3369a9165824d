// fuzz_inputs.h: the inputs kept for a kind of fuzz target: its seeds (fuzz/seeds/KIND) and what
// the fuzzers once found (fuzz/regressions/KIND), which the tests replay as the targets run them.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// Every kept input of the kind, in name order; names starting with '.' (.keep) are not inputs.
inline std::vector<std::filesystem::path> FuzzInputs(std::string_view kind) {
    std::vector<std::filesystem::path> files;
    for (const char* kept : {"seeds", "regressions"}) {
        std::filesystem::path folder = std::filesystem::path(KORIVAN_TEST_DATA) / "../../fuzz" / kept / kind;
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

inline std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace testsupport
