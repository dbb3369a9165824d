// main.cpp: korivan-rc, the resource compiler run by the build:
//   korivan-rc SCRIPT.rc -o OUTPUT.cpp --symbol NAME [--depfile OUTPUT.d] [--include DIR]...
// Reads the script and the files it names, and writes the C++ resource table (and the depfile).
// A named file is looked for beside the script, then in each --include folder in order.
// A script problem is printed as "SCRIPT:line: message" on stderr and exits 1, writing nothing,
// so the build fails; wrong arguments exit 2. The script format is in script_parser.h.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "tools/resource_compiler/resource_encoder.h"
#include "tools/resource_compiler/script_lexer.h"
#include "tools/resource_compiler/script_parser.h"
#include "tools/resource_compiler/source_writer.h"

namespace {

constexpr int EXIT_SCRIPT_ERROR = 1;
constexpr int EXIT_USAGE = 2;

struct Arguments {
    std::string script;
    std::string output;
    std::string symbol;
    std::string depfile;
    std::vector<std::string> includes;
};

bool ReadArguments(int argc, char** argv, Arguments& out) {
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        auto value = [&](std::string& field) {
            if (i + 1 >= argc) return false;
            field = argv[++i];
            return true;
        };
        if (argument == "-o") {
            if (!value(out.output)) return false;
        } else if (argument == "--symbol") {
            if (!value(out.symbol)) return false;
        } else if (argument == "--depfile") {
            if (!value(out.depfile)) return false;
        } else if (argument == "--include") {
            if (!value(out.includes.emplace_back())) return false;
        } else if (!argument.empty() && argument[0] != '-' && out.script.empty()) {
            out.script = argument;
        } else {
            return false;
        }
    }
    return !out.script.empty() && !out.output.empty() && !out.symbol.empty();
}

void Report(const std::string& script, const rc::Diagnostic& problem) {
    std::fprintf(stderr, "%s:%d: %s\n", script.c_str(), problem.line, problem.message.c_str());
}

// Writes beside the target and renames, so a reader never sees half a file.
bool WriteWhole(const std::string& path, const std::string& text) {
    std::string temporary = path + ".tmp";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream << text;
        if (!stream.good()) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (!ReadArguments(argc, argv, arguments)) {
        std::fprintf(stderr, "usage: korivan-rc SCRIPT.rc -o OUTPUT.cpp --symbol NAME [--depfile OUTPUT.d] [--include DIR]...\n");
        return EXIT_USAGE;
    }
    if (!rc::IsValidSymbol(arguments.symbol)) {
        std::fprintf(stderr, "korivan-rc: '%s' is not a C++ name\n", arguments.symbol.c_str());
        return EXIT_USAGE;
    }

    std::ifstream stream(arguments.script, std::ios::binary);
    if (!stream) {
        std::fprintf(stderr, "%s:0: cannot read the script\n", arguments.script.c_str());
        return EXIT_SCRIPT_ERROR;
    }
    std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());

    std::vector<rc::Token> tokens;
    rc::Script script;
    rc::CompiledScript compiled;
    std::filesystem::path scriptPath(arguments.script);
    std::optional<rc::Diagnostic> problem = rc::Tokenize(text, tokens);
    if (!problem) problem = rc::ParseScript(tokens, script);
    std::vector<std::filesystem::path> searchFolders{scriptPath.parent_path()};
    searchFolders.insert(searchFolders.end(), arguments.includes.begin(), arguments.includes.end());
    if (!problem) problem = rc::EncodeScript(script, searchFolders, compiled);
    if (problem) {
        Report(arguments.script, *problem);
        return EXIT_SCRIPT_ERROR;
    }

    std::string source = rc::WriteSource(compiled, scriptPath.filename().string(), arguments.symbol);
    if (!WriteWhole(arguments.output, source)) {
        std::fprintf(stderr, "korivan-rc: cannot write %s\n", arguments.output.c_str());
        return EXIT_SCRIPT_ERROR;
    }
    if (!arguments.depfile.empty()) {
        std::error_code error;
        std::filesystem::path target = std::filesystem::absolute(arguments.output, error);
        std::filesystem::path scriptFile = std::filesystem::absolute(scriptPath, error);
        std::vector<std::filesystem::path> inputs;
        for (const auto& input : compiled.inputs) inputs.push_back(std::filesystem::absolute(input, error));
        if (!WriteWhole(arguments.depfile, rc::WriteDepfile(target, scriptFile, inputs))) {
            std::fprintf(stderr, "korivan-rc: cannot write %s\n", arguments.depfile.c_str());
            return EXIT_SCRIPT_ERROR;
        }
    }
    return 0;
}
