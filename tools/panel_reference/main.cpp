// main.cpp: panel_reference, the writer of the title makers' reference of the library's panels:
//   panel_reference SCRIPT.rc PAGE.md -o OUT.md
// reads the resource script through korivan-rc's own lexer and parser and writes OUT.md: PAGE.md
// with the part between its marker lines (page_splice.h) replaced by the reference of every
// dialog template of the script. The build runs it on docs/panels.md (docs/CMakeLists.txt), and a
// test checks that the committed page is what it writes.
// Exit status 0 written; 1 a problem with the script or the page, as "FILE:LINE: message"; 2 usage.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tools/panel_reference/page_splice.h"
#include "tools/panel_reference/panel_catalogue.h"
#include "tools/panel_reference/reference_markdown.h"
#include "tools/resource_compiler/script_lexer.h"
#include "tools/resource_compiler/script_parser.h"

namespace {

constexpr int EXIT_PROBLEM = 1;
constexpr int EXIT_USAGE = 2;

std::optional<std::string> ReadWhole(const char* path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

int Fail(const char* file, int line, const std::string& message) {
    std::fprintf(stderr, "%s:%d: %s\n", file, line, message.c_str());
    return EXIT_PROBLEM;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 || std::string(argv[3]) != "-o") {
        std::fprintf(stderr, "usage: panel_reference SCRIPT.rc PAGE.md -o OUT.md\n");
        return EXIT_USAGE;
    }
    const char* scriptPath = argv[1];
    const char* pagePath = argv[2];
    const char* outPath = argv[4];

    std::optional<std::string> text = ReadWhole(scriptPath);
    if (!text) return Fail(scriptPath, 0, "cannot read the script");
    std::vector<rc::Token> tokens;
    rc::Script script;
    std::optional<rc::Diagnostic> problem = rc::Tokenize(*text, tokens);
    if (!problem) problem = rc::ParseScript(tokens, script);
    if (problem) return Fail(scriptPath, problem->line, problem->message);

    std::optional<std::string> page = ReadWhole(pagePath);
    if (!page) return Fail(pagePath, 0, "cannot read the page");
    std::optional<std::string> written =
        panel_reference::SpliceGenerated(*page, panel_reference::WriteReference(panel_reference::ReadCatalogue(script)));
    if (!written) return Fail(pagePath, 0, "the page needs the two marker lines of page_splice.h, in order");

    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    out << *written;
    if (!out.good()) return Fail(outPath, 0, "cannot write the page");
    return 0;
}
