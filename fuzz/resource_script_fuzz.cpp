// resource_script_fuzz.cpp: any bytes as a resource script, through every stage of korivan-rc
// (tokens, the grammar, the bytes, the generated source), its files found in tests/data/rc (the
// test module's cursors and data): no fault, no sanitizer report; a refusal gives a line of the
// script (0 when no line applies) and says why; tokens end with the end of the file and never
// go back a line; a script taken has no resource or string id twice, and encodes to the same
// bytes every time.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "tools/resource_compiler/resource_encoder.h"
#include "tools/resource_compiler/script_lexer.h"
#include "tools/resource_compiler/script_parser.h"
#include "tools/resource_compiler/source_writer.h"

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void CheckRefusal(const rc::Diagnostic& problem, int lines) {
    if (problem.line < 0 || problem.line > lines || problem.message.empty())
        Fail("a refusal does not give a line of the script and why");
}

void CheckTokens(const std::vector<rc::Token>& tokens, int lines) {
    if (tokens.empty() || tokens.back().kind != rc::TokenKind::EndOfFile) Fail("the tokens do not end with the file");
    auto backwards = [](const rc::Token& a, const rc::Token& b) { return b.line < a.line; };
    if (tokens.front().line < 1 || tokens.back().line > lines ||
        std::adjacent_find(tokens.begin(), tokens.end(), backwards) != tokens.end())
        Fail("a token's line is outside the script or before the one ahead of it");
}

void CheckScript(const rc::Script& script) {
    std::set<std::tuple<rc::DeclKind, std::string, rc::ResourceName>> resources;  // a custom type by its name
    for (const rc::ResourceDecl& decl : script.resources) {
        if (!resources.emplace(decl.kind, decl.customType, decl.name).second) Fail("a resource was taken twice");
    }
    std::set<std::uint16_t> strings;
    for (const rc::StringDecl& entry : script.strings) {
        if (!strings.insert(entry.id).second) Fail("a string id was taken twice");
    }
}

bool SameBytes(const rc::CompiledScript& a, const rc::CompiledScript& b) {
    return std::equal(a.resources.begin(), a.resources.end(), b.resources.begin(), b.resources.end(),
                      [](const rc::CompiledResource& x, const rc::CompiledResource& y) { return x.bytes == y.bytes; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    std::vector<rc::Token> tokens;
    if (std::optional<rc::Diagnostic> problem = rc::Tokenize(text, tokens)) {
        CheckRefusal(*problem, lines);
        return 0;
    }
    CheckTokens(tokens, lines);
    rc::Script script;
    if (std::optional<rc::Diagnostic> problem = rc::ParseScript(tokens, script)) {
        CheckRefusal(*problem, lines);
        return 0;
    }
    CheckScript(script);
    const std::vector<std::filesystem::path> folders{KORIVAN_RC_FILES};
    rc::CompiledScript compiled;
    if (std::optional<rc::Diagnostic> problem = rc::EncodeScript(script, folders, compiled)) {
        CheckRefusal(*problem, lines);
        return 0;
    }
    rc::CompiledScript again;
    if (rc::EncodeScript(script, folders, again) || !SameBytes(compiled, again)) Fail("a script encodes to other bytes");
    rc::WriteSource(compiled, "FUZZ.RC", "fuzz::resources");
    return 0;
}
